#pragma once

#include "TValueDialog.h"

class QLineEdit;

// The single-line input dialog: an edit field of at most 255 characters, opened on the current
// value with all of it selected.
class TInputQueryDialog : public TValueDialog {
public:
    TInputQueryDialog(const QString& caption, const QString& prompt, const QString& text,
                      QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    QString Text() const;

    static constexpr int kMaxLength = 255;

private:
    QLineEdit* edit_;
};
