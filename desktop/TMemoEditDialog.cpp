/*
 * Sets up a plain-text box whose size follows the described control, and returns its text with the
 * line breaks typed.
 */
#include "TMemoEditDialog.h"

#include <QPlainTextEdit>

namespace {

constexpr int kExtraWidth = 30;
constexpr int kExtraHeight = 60;
constexpr int kMaxHeight = 100;

} // namespace

TMemoEditDialog::TMemoEditDialog(const QSize& controlSize, const QString& caption,
                                 const QString& prompt, const QString& text, QWidget* parent)
    : TValueDialog(caption, prompt, parent), memo_(new QPlainTextEdit(text, this)) {
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next widget instead of entering a tab character.
    memo_->setTabChangesFocus(true);
    if (text == kLogicDescription || text == kEmptyDescription) memo_->selectAll();
    // A control of 200 by 30 gives a box of 230 by 90; at a height of 50 the sum of 110 is held to
    // 100.
    PlaceValue(memo_, {controlSize.width() + kExtraWidth,
                       std::min(controlSize.height() + kExtraHeight, kMaxHeight)});
}

QString TMemoEditDialog::Text() const {
    return memo_->toPlainText();
}
