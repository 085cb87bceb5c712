/*
 * Puts a line edit into the frame of TValueDialog and hands back what it holds, whichever way the
 * dialog closed.
 */
#include "TInputQueryDialog.h"

#include <QLineEdit>

TInputQueryDialog::TInputQueryDialog(const QString& caption, const QString& prompt,
                                     const QString& text, QWidget* parent)
    : TValueDialog(caption, prompt, parent), edit_(new QLineEdit(this)) {
    edit_->setMaxLength(kMaxLength);
    // An opening text longer than kMaxLength is cut here.
    edit_->setText(text);
    edit_->selectAll();
    PlaceValue(edit_, {HorzUnits(kValueWidthUnits), edit_->sizeHint().height()});
}

QString TInputQueryDialog::Text() const {
    return edit_->text();
}
