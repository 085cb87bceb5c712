/*
 * Does the plane arithmetic for hit testing, view scaling and drags held within an area. Right and
 * bottom edges are taken as left + width and top + height throughout, because QRect::right() and
 * bottom() lie one less.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

bool PointNearSegment(int tolerance, int x1, int y1, int x2, int y2, int px, int py) {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double lengthSq = dx * dx + dy * dy;
    // A segment of no length has no direction, and the division below needs a length above zero.
    if (lengthSq == 0) return false;
    // Position of the point's projection along the segment: 0 at the first end, 1 at the second.
    const double t = ((double(px) - x1) * dx + (double(py) - y1) * dy) / lengthSq;
    const double ext = tolerance / 100.0;
    if (t < -ext || t > 1 + ext) return false;
    const double cross = std::abs(dx * (double(y1) - py) - dy * (double(x1) - px));
    // The cross product divided by the length is the distance at right angles to the line.
    return cross / std::sqrt(lengthSq) <= tolerance;
}

QRect ShiftedRect(const QRect& r, const QPoint& p) {
    return r.translated(p);
}

QRect ScaledRect(const QRect& r, double scale) {
    const int width = std::max(0, r.width()), height = std::max(0, r.height());
    if (scale == 1.0) return {r.left(), r.top(), width, height};
    // Sizes come from rounded edges, not rounded widths: at 1.5, units 1 to 2 cover pixels 2 to 3
    // and units 2 to 3 cover 3 to 5, leaving no gap.
    const auto edge = [scale](int v) { return int(std::lround(v * scale)); };
    const int left = edge(r.left()), top = edge(r.top());
    return {left, top, edge(r.left() + width) - left, edge(r.top() + height) - top};
}

namespace {
bool Inside(const QRect& r, int x, int y) {
    return r.left() <= x && x < r.left() + r.width() && r.top() <= y && y < r.top() + r.height();
}
int RightOf(const QRect& r) {
    return r.left() + r.width();
}
int BottomOf(const QRect& r) {
    return r.top() + r.height();
}
} // namespace

QPoint DragStepWithin(const QRect& limit, const QRect& bounds, QPoint want,
                      const std::function<int(int)>& snap) {
    int dx = want.x(), dy = want.y();
    const QRect r = ShiftedRect(bounds, want);
    // A right edge exactly on the limit's fails this test, but the strict comparisons below then
    // keep the wanted step as well.
    if (Inside(limit, r.left(), r.top()) && Inside(limit, RightOf(r), BottomOf(r))) return want;
    if (r.left() < limit.left()) dx = snap(limit.left() - bounds.left());
    // Tested after the left edge, so when both edges would stick out the right one decides.
    if (RightOf(r) > RightOf(limit)) dx = snap(RightOf(limit) - RightOf(bounds));
    if (r.top() < limit.top()) dy = snap(limit.top() - bounds.top());
    if (BottomOf(r) > BottomOf(limit)) dy = snap(BottomOf(limit) - BottomOf(bounds));
    return {dx, dy};
}
