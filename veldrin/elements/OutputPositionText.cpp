#include "OutputPositionText.h"

#include "TAppContext.h"

#include <QString>

void ShowOutputPositionText(const QPoint& point) {
    TAppContext::SetStatusText(
        0, QStringLiteral("Output position X = %1, Y = %2").arg(point.x()).arg(point.y()));
}
