/*
 * Translates exclusive right and bottom edges, and text placed by its top, into the painter's own
 * conventions. Lead draws its circle through Ellipse, while the other functions stand alone.
 * Frame3D and Lead leave the pen they set on the painter, and Lead also leaves an empty brush.
 */
#include "ElementCanvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace ElementCanvas {

namespace {
constexpr int kLeadRadius = 5;
} // namespace

void Rectangle(QPainter& canvas, int x1, int y1, int x2, int y2) {
    // With a one pixel pen drawRect covers one pixel more than the size given, so 0 to 10 passes 9
    // and paints pixels 0 to 9.
    canvas.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void Ellipse(QPainter& canvas, int x1, int y1, int x2, int y2) {
    canvas.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void TextOut(QPainter& canvas, int x, int y, const QString& text) {
    // drawText places the baseline, so the ascent is added to the cell's top.
    canvas.drawText(x, y + QFontMetrics(canvas.font()).ascent(), text);
}

void Frame3D(QPainter& canvas, const QRect& rect, TColor topLeft, TColor bottomRight, int width) {
    const QColor light = ColorToQColor(topLeft);
    const QColor dark = ColorToQColor(bottomRight);
    int left = rect.left(), top = rect.top();
    int right = rect.left() + rect.width() - 1, bottom = rect.top() + rect.height() - 1;
    // Each pass draws one ring and moves inward; a rect too small for width ends the loop when its
    // edges cross.
    for (int i = 0; i < width && left <= right && top <= bottom; ++i) {
        canvas.setPen(light);
        canvas.drawLine(left, bottom, left, top);
        canvas.drawLine(left, top, right, top);
        canvas.setPen(dark);
        // Drawn second, so the dark colour takes the shared top right and bottom left corners.
        canvas.drawLine(right, top, right, bottom);
        canvas.drawLine(right, bottom, left, bottom);
        ++left, ++top, --right, --bottom;
    }
}

void Lead(QPainter& canvas, int x, int mid, TColor color, bool inverted) {
    canvas.setPen(ColorToQColor(color));
    canvas.setBrush(Qt::NoBrush);
    if (inverted)
        Ellipse(canvas, x, mid - kLeadRadius, x + kLeadLength, mid + kLeadRadius);
    else
        canvas.drawLine(x, mid, x + kLeadLength - 1, mid); // the end point is not drawn
}

} // namespace ElementCanvas
