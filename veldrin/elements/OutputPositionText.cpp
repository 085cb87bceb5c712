/*
 * Formats a point's coordinates as text and sends it to status panel 0.
 */
#include "OutputPositionText.h"

#include "TDiagramServices.h"

#include <QString>

void ShowOutputPositionText(const QPoint& point) {
    DiagramServices().SetStatusText(
        0, QStringLiteral("Output position X = %1, Y = %2").arg(point.x()).arg(point.y()));
}
