#pragma once

#include "TLogicUnaryOp.h"

#include <cstdint>
#include <memory>

class ITimer;

enum TDelayType { dtOn, dtOff };

// The on-delay ("TON") and off-delay ("TOF") timer. An on-delay turns True once its effective
// input has been True for Interval milliseconds without a break and drops at once when the input
// falls; an off-delay turns True at once when the input rises and stays True until the input has
// been False for Interval milliseconds. The timer comes from the clock service, so tests run it
// on virtual time.
class TLogicDelay : public TLogicUnaryOp {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicDelay)
public:
    static constexpr int kMinWidth = 50;
    static constexpr int kMinHeight = 20;
    static constexpr uint32_t kDefaultInterval = 3000;
    // The editor never sets less than this.
    static constexpr int kShortestInterval = 100;

    explicit TLogicDelay(TComponent* owner = nullptr);
    ~TLogicDelay() override;

    TDelayType DelayType() const { return delayType_; }
    // Changes the caption; a running count goes on and the output is not recomputed.
    void SetDelayType(TDelayType delayType);
    uint32_t Interval() const;
    // A running count starts afresh with the new interval. 0 never runs out.
    void SetInterval(uint32_t interval);
    // Whether the delay is counting.
    bool TimerEnabled() const;
    int MinWidth() const { return kMinWidth; }
    int MinHeight() const { return kMinHeight; }

    // The type and the interval in seconds with one decimal ("TON 3.0"); then FitToCaption.
    void UpdateCaption();
    void FitToCaption();

    bool Evaluate(bool value) override;
    // The interval has run out: the count stops and the state becomes True for an on-delay,
    // False for an off-delay.
    virtual void TimerExpired();

    // Popup commands of this kind.
    void ToggleDelayTypeClick();
    // The interval editor: seconds, quantised to tenths, at least kShortestInterval ms; a text
    // that is not a number, or too large, is reported and the interval stays.
    void ChangeDelayTimeClick();

    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;
    void Destroying() override;

private:
    void SetTimerEnabled(bool enabled);

    TDelayType delayType_ = dtOff;
    std::unique_ptr<ITimer> timer_;
};
