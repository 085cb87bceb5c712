#pragma once

#include <cstdint>
#include <functional>

// A periodic timer of the clock service, ticking OnTimer on the user-interface thread every
// Interval milliseconds while it is enabled. Created disabled by IClock::CreateTimer.
class ITimer {
public:
    virtual ~ITimer() = default;

    bool Enabled() const { return enabled_; }
    // Enabling an enabled timer keeps its count; enabling a disabled one starts a full interval;
    // disabling discards the count.
    void SetEnabled(bool enabled);
    uint32_t Interval() const { return interval_; }
    // A running timer counts the new interval afresh from now. An interval of 0 never ticks.
    void SetInterval(uint32_t interval);

    std::function<void()> OnTimer;

protected:
    // Start counting a full interval now, or stop counting.
    virtual void Schedule() = 0;
    virtual void Cancel() = 0;
    bool Running() const { return enabled_ && interval_ > 0; }

private:
    bool enabled_ = false;
    uint32_t interval_ = 1000;
};
