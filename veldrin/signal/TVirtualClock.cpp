/*
 * Simulates time by jumping from one due time to the next. The clock holds plain pointers to
 * timers owned by the callers, so whichever side is destroyed first clears the other's pointer.
 */
#include "TVirtualClock.h"

#include "TVirtualTimer.h"

#include <algorithm>

TVirtualClock::~TVirtualClock() {
    for (TVirtualTimer* timer : timers_)
        timer->clock_ = nullptr;
}

std::unique_ptr<ITimer> TVirtualClock::CreateTimer() {
    auto timer = std::make_unique<TVirtualTimer>(this);
    timers_.push_back(timer.get());
    return timer;
}

void TVirtualClock::Schedule(TVirtualTimer* timer) {
    timer->pending_ = true;
    timer->due_ = now_ + timer->Interval();
    // A fresh number at each scheduling puts a re-timed timer behind others due at the same time.
    timer->sequence_ = nextSequence_++;
}

void TVirtualClock::Forget(TVirtualTimer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

TVirtualTimer* TVirtualClock::NextDue(int64_t until) const {
    TVirtualTimer* next = nullptr;
    for (TVirtualTimer* timer : timers_) {
        if (!timer->pending_ || timer->due_ > until) continue;
        if (!next || timer->due_ < next->due_ ||
            (timer->due_ == next->due_ && timer->sequence_ < next->sequence_))
            next = timer;
    }
    return next;
}

void TVirtualClock::Advance(int64_t ms) {
    const int64_t until = now_ + std::max<int64_t>(ms, 0);
    // Searched afresh after each tick, since a callback may add, stop or re-time timers. From time
    // 0, an interval of 10 and Advance(25) give ticks at 10 and 20; the next is due at 30.
    while (TVirtualTimer* timer = NextDue(until)) {
        now_ = timer->due_;
        Schedule(timer); // periodic: the next tick counts from this one
        if (timer->OnTimer) timer->OnTimer();
    }
    now_ = until;
}
