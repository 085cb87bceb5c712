#include "TLogicDelay.h"

#include "CaptionFit.h"
#include "CommandRunner.h"
#include "IClock.h"
#include "TPrompter.h"
#include "UnaryOpShared.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {
// Around the caption: the two leads, 5 pixels each side of the text and the frame.
constexpr QSize kCaptionMargin{4 * 5 + 6, 6};

// A failure of the interval editor: the kind of error and its message.
struct TIntervalError {
    QString kind;
    QString message;
};

// Seconds with one decimal, the user's decimal separator and no digit grouping.
QString FormatTenths(double seconds) {
    QString text = QString::number(seconds, 'f', 1);
    return text.replace('.', QLocale().decimalPoint());
}

// The interval in milliseconds for a text of seconds, quantised to tenths of a second and at
// least kShortestInterval. Both a full stop and the user's decimal separator are taken, so the
// editor's own initial text is always accepted.
int IntervalFromText(const QString& text) {
    QString number = text.trimmed();
    const QString separator = QLocale().decimalPoint();
    if (separator != ".") number.replace(separator, ".");
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = plain.toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) throw TIntervalError{"EMathError", "Invalid number"};
    const auto seconds = static_cast<float>(value);
    if (!std::isfinite(seconds)) throw TIntervalError{"ERangeError", "Range check error"};
    // Tenths rounded half to even (the default rounding mode), then milliseconds.
    const double milliseconds = std::rint(double(seconds) * 10.0) * 100.0;
    if (milliseconds < std::numeric_limits<int32_t>::min() ||
        milliseconds > std::numeric_limits<int32_t>::max())
        throw TIntervalError{"ERangeError", "Range check error"};
    return std::max(int(milliseconds), TLogicDelay::kShortestInterval);
}
} // namespace

const TClassInfo& TLogicDelay::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicDelay", &TLogicUnaryOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicDelay(owner); });
        c.Enum<TLogicDelay, TDelayType>("DelayType", "TDelayType", {"dtOn", "dtOff"},
                                        &TLogicDelay::DelayType, &TLogicDelay::SetDelayType, dtOff);
        c.Int<TLogicDelay>("Interval", &TLogicDelay::Interval, &TLogicDelay::SetInterval,
                           kDefaultInterval, "Cardinal");
        c.Bool<TLogicDelay>("Invert", &TLogicDelay::Invert, &TLogicDelay::SetInvert, false);
        c.Bool<TLogicDelay>("InvertOut", &TLogicDelay::InvertOut, &TLogicDelay::SetInvertOut,
                            false);
        return c;
    }();
    return info;
}

TLogicDelay::TLogicDelay(TComponent* owner) : TLogicUnaryOp(owner), timer_(Clock().CreateTimer()) {
    timer_->SetInterval(kDefaultInterval);
    timer_->OnTimer = [this] { RunCommand([this] { TimerExpired(); }); };
    UpdateCaption();
    SetBounds(50, 50, kMinWidth, kMinHeight);
    DeclarePopup({{"Toggle TOFF-TON Delay", [this] { ToggleDelayTypeClick(); }},
                  ChangeHintItem("Change Hint"),
                  {"Change Delay Time", [this] { ChangeDelayTimeClick(); }},
                  InvertInputItem(),
                  InvertOutputItem(),
                  AddOutputLineItem(),
                  DisconnectInputItem(),
                  DeleteElementItem()});
}

TLogicDelay::~TLogicDelay() = default;

void TLogicDelay::Destroying() {
    // The timer goes first, so no tick arrives while the element is taken apart.
    timer_.reset();
    TLogicUnaryOp::Destroying();
}

// --- properties ---------------------------------------------------------------------------------

void TLogicDelay::SetDelayType(TDelayType delayType) {
    if (delayType == delayType_) return;
    delayType_ = delayType;
    UpdateCaption();
}

uint32_t TLogicDelay::Interval() const {
    return timer_ ? timer_->Interval() : kDefaultInterval;
}

void TLogicDelay::SetInterval(uint32_t interval) {
    if (!timer_ || interval == timer_->Interval()) return;
    timer_->SetInterval(interval);
    UpdateCaption();
}

bool TLogicDelay::TimerEnabled() const {
    return timer_ && timer_->Enabled();
}

void TLogicDelay::SetTimerEnabled(bool enabled) {
    if (timer_) timer_->SetEnabled(enabled);
}

void TLogicDelay::UpdateCaption() {
    SetCaption((delayType_ == dtOn ? "TON " : "TOF ") + FormatTenths(Interval() / 1000.0));
    FitToCaption();
}

void TLogicDelay::FitToCaption() {
    FitElementToCaption(*this, QSize(kMinWidth, kMinHeight), kCaptionMargin);
}

// --- evaluation ---------------------------------------------------------------------------------

bool TLogicDelay::Evaluate(bool value) {
    const bool effective = Input(0).Record(value);
    // An on-delay counts while its input is True, an off-delay while it is False; until the
    // count runs out the state is the one the input had before.
    const bool onDelay = delayType_ == dtOn;
    SetTimerEnabled(onDelay ? effective : !effective);
    return !onDelay;
}

void TLogicDelay::TimerExpired() {
    SetTimerEnabled(false);
    SetLogicState(delayType_ == dtOn);
}

// --- commands -----------------------------------------------------------------------------------

void TLogicDelay::ToggleDelayTypeClick() {
    SetDelayType(delayType_ == dtOn ? dtOff : dtOn);
}

void TLogicDelay::ChangeDelayTimeClick() {
    const uint32_t old = Interval();
    const QString text = Prompter().InputBox(
        "Delay Timer Editor", "Enter the interval for " + Name() + " (in seconds > 0):",
        FormatTenths(static_cast<float>(old / 1000.0)));
    uint32_t interval = old;
    try {
        interval = uint32_t(IntervalFromText(text));
    } catch (const TIntervalError& e) {
        Prompter().ShowMessage(e.kind + ": " + e.message + "\r" + text + " is not a good delay");
    }
    SetInterval(interval);
}

void TLogicDelay::LineDragDrop(const TLogicLineDragObject& source, int, int) {
    DropLineOnUnaryOp(*this, source, true);
}

void TLogicDelay::Paint(QPainter& canvas) {
    TLogicUnaryOp::Paint(canvas);
    PaintUnaryBox(canvas, *this);
}
