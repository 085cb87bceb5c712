#pragma once

#include "ITimer.h"

#include <QTimer>

// A clock-service timer over a QTimer.
class TQtTimer : public ITimer {
public:
    TQtTimer();

protected:
    void Schedule() override;
    void Cancel() override;

private:
    QTimer timer_;
};
