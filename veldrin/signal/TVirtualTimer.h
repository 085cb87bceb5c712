/*
 * Holds the due time and order number that the clock, as a friend, writes and compares.
 */
#pragma once

#include "ITimer.h"

class TVirtualClock;

// A timer of a TVirtualClock.
class TVirtualTimer : public ITimer {
public:
    explicit TVirtualTimer(TVirtualClock* clock);
    ~TVirtualTimer() override;

    bool Pending() const { return pending_; }
    int64_t Due() const { return due_; }
    uint64_t Sequence() const { return sequence_; }

protected:
    void Schedule() override;
    // The clock keeps the timer listed but skips it until it is scheduled again.
    void Cancel() override { pending_ = false; }

private:
    friend class TVirtualClock;
    TVirtualClock* clock_;
    bool pending_ = false;
    int64_t due_ = 0;
    uint64_t sequence_ = 0;
};
