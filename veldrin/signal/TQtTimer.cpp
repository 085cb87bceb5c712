/*
 * Runs a clock-service timer on a QTimer, which repeats until stopped.
 */
#include "TQtTimer.h"

TQtTimer::TQtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (OnTimer) OnTimer();
    });
}

void TQtTimer::Schedule() {
    // QTimer takes an int, so longer intervals are capped.
    timer_.start(int(std::min<uint32_t>(Interval(), INT32_MAX)));
}

void TQtTimer::Cancel() {
    timer_.stop();
}
