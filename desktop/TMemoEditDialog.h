#pragma once

#include "TValueDialog.h"

class QPlainTextEdit;

// The text a new description shows, and the text an emptied one gets.
inline constexpr char kLogicDescription[] = "Logic description";
inline constexpr char kEmptyDescription[] = "Edit description...";

// The memo editor: a word-wrapped multi-line box with a vertical scroll bar, where Enter starts a
// new line. It is sized after the control being described: 30 pixels wider, 60 pixels taller but
// at most 100 high. Either placeholder text opens fully selected, so typing replaces it.
class TMemoEditDialog : public TValueDialog {
public:
    TMemoEditDialog(const QSize& controlSize, const QString& caption, const QString& prompt,
                    const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* Memo() const { return memo_; }
    QString Text() const;

private:
    QPlainTextEdit* memo_;
};
