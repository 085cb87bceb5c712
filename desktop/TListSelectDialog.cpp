/*
 * Fills an editable combo box from a list and reads back the text in its edit field.
 */
#include "TListSelectDialog.h"

#include <QComboBox>

TListSelectDialog::TListSelectDialog(const QString& caption, const QString& prompt,
                                     const QStringList& items, const QString& current,
                                     QWidget* parent)
    : TValueDialog(caption, prompt, parent), combo_(new QComboBox(this)) {
    combo_->setEditable(true);
    // Typed text is returned but does not become an entry of the list.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->addItems(items);
    // A filled combo box selects its first entry by itself; the -1 that indexOf gives for an
    // unknown text clears that.
    combo_->setCurrentIndex(static_cast<int>(items.indexOf(current)));
    if (combo_->currentIndex() < 0) combo_->setEditText({});
    PlaceValue(combo_, {HorzUnits(kValueWidthUnits), combo_->sizeHint().height()});
}

QString TListSelectDialog::Text() const {
    return combo_->currentText();
}
