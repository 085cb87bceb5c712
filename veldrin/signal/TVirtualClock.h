#pragma once

#include "IClock.h"

#include <vector>

class TVirtualTimer;

// A clock that moves only when told: Advance(ms) fires every timer that falls due within the
// step, in time order (timers due at the same time in the order they were scheduled), each at
// its own due time as Now(). A timer enabled or re-timed by a tick counts from that tick's time
// and fires within the same step when it falls due before its end.
class TVirtualClock : public IClock {
public:
    TVirtualClock() = default;
    ~TVirtualClock() override;
    TVirtualClock(const TVirtualClock&) = delete;
    TVirtualClock& operator=(const TVirtualClock&) = delete;

    std::unique_ptr<ITimer> CreateTimer() override;
    int64_t Now() const override { return now_; }
    void Advance(int64_t ms);

private:
    friend class TVirtualTimer;
    void Schedule(TVirtualTimer* timer);
    void Forget(TVirtualTimer* timer);
    TVirtualTimer* NextDue(int64_t until) const;

    int64_t now_ = 0;
    uint64_t nextSequence_ = 0;
    std::vector<TVirtualTimer*> timers_;
};
