/*
 * Builds a modal dialog around one value control and lays it out by hand, without a Qt layout. The
 * constructor makes the prompt and the buttons but gives them no geometry; PlaceValue does that,
 * so a derived class creates its control first and then calls it. charSize_ is measured once from
 * the font at construction and turns dialog units into pixels for both directions.
 */
#include "TValueDialog.h"

#include "AverageCharSize.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kMarginUnits = 8;
constexpr int kClientWidthUnits = 180;
constexpr int kButtonWidthUnits = 50;
constexpr int kButtonHeightUnits = 14;
constexpr int kOkLeftUnits = 38;
constexpr int kCancelLeftUnits = 92;
// These three distances are used as plain pixels, unlike the constants above, which go through
// HorzUnits or VertUnits.
constexpr int kValueGap = 5;
constexpr int kButtonGap = 15;
constexpr int kBottomMargin = 13;

} // namespace

TValueDialog::TValueDialog(const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      charSize_(AverageCharSize(font())), prompt_(new QLabel(prompt, this)),
      ok_(new QPushButton("OK", this)), cancel_(new QPushButton("Cancel", this)) {
    setWindowTitle(caption);
    setModal(true);
    prompt_->setWordWrap(true);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

int TValueDialog::HorzUnits(int n) const {
    return HorzDialogUnits(n, charSize_);
}

int TValueDialog::VertUnits(int n) const {
    return VertDialogUnits(n, charSize_);
}

void TValueDialog::PlaceValue(QWidget* value, const QSize& size) {
    const int left = HorzUnits(kMarginUnits);
    const QFontMetrics metrics(prompt_->font());
    // The large height leaves the wrapped text room to grow downwards. An empty prompt still takes
    // the height of one line.
    const QRect promptRect = metrics.boundingRect(QRect(0, 0, HorzUnits(kValueWidthUnits), 100000),
                                                  Qt::TextWordWrap, prompt_->text());
    prompt_->setGeometry(left, VertUnits(kMarginUnits), promptRect.width(),
                         std::max(promptRect.height(), metrics.height()));

    // QRect's bottom() is the last row inside the rectangle, hence the + 1: a prompt at top 13
    // with height 16 has bottom 28, so the value starts at 34.
    value->setGeometry(left, prompt_->geometry().bottom() + 1 + kValueGap, size.width(),
                       size.height());

    const int buttonTop = value->geometry().bottom() + 1 + kButtonGap;
    const QSize buttonSize(HorzUnits(kButtonWidthUnits), VertUnits(kButtonHeightUnits));
    ok_->setGeometry(QRect(QPoint(HorzUnits(kOkLeftUnits), buttonTop), buttonSize));
    cancel_->setGeometry(QRect(QPoint(HorzUnits(kCancelLeftUnits), buttonTop), buttonSize));

    setFixedSize(std::max(HorzUnits(kClientWidthUnits), 2 * left + size.width()),
                 cancel_->geometry().bottom() + 1 + kBottomMargin);
    // The centring uses rect(), so it has to follow setFixedSize.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    setTabOrder(value, ok_);
    setTabOrder(ok_, cancel_);
    value->setFocus();
}
