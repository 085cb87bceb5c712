#pragma once

#include "TValueDialog.h"

class QComboBox;

// The list selector: an editable drop-down list in which the user picks an entry or types any
// text. The entry equal to the current text is selected; none when it is not in the list.
class TListSelectDialog : public TValueDialog {
public:
    TListSelectDialog(const QString& caption, const QString& prompt, const QStringList& items,
                      const QString& current, QWidget* parent = nullptr);

    QComboBox* Combo() const { return combo_; }
    QString Text() const;

private:
    QComboBox* combo_;
};
