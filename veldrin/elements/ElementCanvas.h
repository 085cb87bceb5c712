#pragma once

#include "Colors.h"

#include <QRect>
#include <QString>

class QPainter;

// Drawing in the canvas terms the element pictures are given in: a rectangle or an ellipse from
// (x1, y1) to (x2, y2) covers the pixels up to, not including, x2 and y2, and text is placed by
// the top-left corner of its cell. Each call draws with the painter's current pen and brush.
namespace ElementCanvas {
// The length of an input or output lead.
constexpr int kLeadLength = 10;

void Rectangle(QPainter& canvas, int x1, int y1, int x2, int y2);
void Ellipse(QPainter& canvas, int x1, int y1, int x2, int y2);
void TextOut(QPainter& canvas, int x, int y, const QString& text);
// A raised (or, with the colours swapped, sunken) frame width pixels wide just inside rect:
// top and left edges in topLeft, bottom and right edges in bottomRight.
void Frame3D(QPainter& canvas, const QRect& rect, TColor topLeft, TColor bottomRight, int width);
// An input or output lead ten pixels long from x to the right at height mid, in colour: a line,
// or a circle of the same span when the signal is inverted there.
void Lead(QPainter& canvas, int x, int mid, TColor color, bool inverted);
} // namespace ElementCanvas
