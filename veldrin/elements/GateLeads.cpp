/*
 * Draws gate leads as a plain line, or as a line and a circle that share the same span when
 * inverted. The circle sits at the outer end: x 0 for Input, x2 for Output. Both set the pen and
 * an empty brush first, while InversionCircle uses what the painter already holds.
 */
#include "GateLeads.h"

#include "ElementCanvas.h"

#include <QPainter>

namespace GateLeads {

namespace {
constexpr int kCircleSpan = 2 * kInversionRadius;

void SetPen(QPainter& canvas, TColor color, int width) {
    canvas.setPen(QPen(ColorToQColor(color), width));
    canvas.setBrush(Qt::NoBrush);
}
} // namespace

void InversionCircle(QPainter& canvas, int x, int y) {
    ElementCanvas::Ellipse(canvas, x, y - kInversionRadius, x + kCircleSpan, y + kInversionRadius);
}

void Input(QPainter& canvas, int y, int length, TColor color, bool inverted, int penWidth) {
    SetPen(canvas, color, penWidth);
    if (inverted) {
        InversionCircle(canvas, 0, y);
        // The line starts where the circle ends: a length of 15 leaves a line from 10 to 15.
        canvas.drawLine(kCircleSpan, y, length, y);
    } else {
        canvas.drawLine(0, y, length, y);
    }
}

void Output(QPainter& canvas, int x1, int x2, int y, TColor color, bool inverted) {
    SetPen(canvas, color, 1);
    if (inverted) {
        canvas.drawLine(x1, y, x2 - kCircleSpan, y);
        InversionCircle(canvas, x2 - kCircleSpan, y);
    } else {
        canvas.drawLine(x1, y, x2, y);
    }
}

} // namespace GateLeads
