#pragma once

#include "IClock.h"

#include <QElapsedTimer>

// The real clock: timers are QTimers on the user-interface thread.
class TQtClock : public IClock {
public:
    TQtClock();
    std::unique_ptr<ITimer> CreateTimer() override;
    int64_t Now() const override { return elapsed_.elapsed(); }

private:
    QElapsedTimer elapsed_;
};
