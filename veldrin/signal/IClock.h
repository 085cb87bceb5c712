#pragma once

#include "ITimer.h"

#include <cstdint>
#include <memory>

// The clock service: where delay elements get their timers and the time. The programs run on a
// TQtClock; tests and the headless runner install a TVirtualClock and advance it by hand.
//
//   TVirtualClock clock;
//   TClockScope scope(clock);          // Clock() is now the virtual one
//   std::unique_ptr<ITimer> t = Clock().CreateTimer();
//   t->SetInterval(3000); t->OnTimer = [&] { ... }; t->SetEnabled(true);
//   clock.Advance(3000);               // fires OnTimer once, at time 3000
//
// Timers must not outlive the clock that made them.
class IClock {
public:
    virtual ~IClock() = default;
    // A new timer, disabled, interval 1000.
    virtual std::unique_ptr<ITimer> CreateTimer() = 0;
    // Milliseconds since the clock started.
    virtual int64_t Now() const = 0;
};

// The clock of the process (a TQtClock unless another one is installed).
IClock& Clock();
// Installs clock (none: back to the default) and returns the one it replaces.
IClock* SetClock(IClock* clock);

// Installs a clock for the life of the scope.
class TClockScope {
public:
    explicit TClockScope(IClock& clock) : previous_(SetClock(&clock)) {}
    ~TClockScope() { SetClock(previous_); }
    TClockScope(const TClockScope&) = delete;
    TClockScope& operator=(const TClockScope&) = delete;

private:
    IClock* previous_;
};
