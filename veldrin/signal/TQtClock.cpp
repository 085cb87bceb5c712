/*
 * Supplies the process-wide clock: the installed replacement if there is one, otherwise a standard
 * clock built on the first call.
 */
#include "TQtClock.h"

#include "TQtTimer.h"

TQtClock::TQtClock() {
    elapsed_.start();
}

std::unique_ptr<ITimer> TQtClock::CreateTimer() {
    return std::make_unique<TQtTimer>();
}

namespace {
IClock*& Installed() {
    static IClock* clock = nullptr;
    return clock;
}
} // namespace

IClock& Clock() {
    static TQtClock standard;
    if (IClock* installed = Installed()) return *installed;
    return standard;
}

// Null brings the standard clock back; neither clock is deleted here.
IClock* SetClock(IClock* clock) {
    IClock* previous = Installed();
    Installed() = clock;
    return previous;
}
