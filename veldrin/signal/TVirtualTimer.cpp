/*
 * Forwards scheduling and removal to the clock, and does nothing once that is gone.
 */
#include "TVirtualTimer.h"

#include "TVirtualClock.h"

TVirtualTimer::TVirtualTimer(TVirtualClock* clock) : clock_(clock) {}

TVirtualTimer::~TVirtualTimer() {
    if (clock_) clock_->Forget(this);
}

void TVirtualTimer::Schedule() {
    if (clock_) clock_->Schedule(this);
}
