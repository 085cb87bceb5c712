/*
 * Holds the enabled flag and interval, and turns each actual change into one Schedule or Cancel
 * call.
 */
#include "ITimer.h"

void ITimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (Running())
        Schedule();
    else
        Cancel();
}

void ITimer::SetInterval(uint32_t interval) {
    if (interval == interval_) return;
    interval_ = interval;
    if (Running())
        Schedule();
    else
        Cancel();
}
