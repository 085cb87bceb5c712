/*
 * Offers small stateless helpers for grid snapping, priority order and segment hit tests.
 */
#include "Globals.h"

#include <cmath>

int SnapToGrid(int v) {
    const int r = v % 5; // C++ keeps the sign of v
    // 13 leaves 3, and 0.6 rounds up to 15; -7 leaves -2, which fails the test, so it becomes -5.
    return (r / 5.0 >= 0.5) ? v - r + 5 : v - r;
}

int ComparePriority(int a, int b) {
    if (a == b) return 0;
    // Must precede the plain comparison, which would sort -1 first.
    if (a == -1) return 1;
    if (b == -1) return -1;
    return a < b ? -1 : 1;
}

bool PointNearSegment(int tolerance, int x1, int y1, int x2, int y2, int px, int py) {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double lengthSq = dx * dx + dy * dy;
    // Without this a segment of no length would divide by zero below.
    if (lengthSq == 0) return false;
    const double t = ((double(px) - x1) * dx + (double(py) - y1) * dy) / lengthSq;
    const double ext = tolerance / 100.0;
    if (t < -ext || t > 1 + ext) return false;
    const double cross = std::abs(dx * (double(y1) - py) - dy * (double(x1) - px));
    return cross / std::sqrt(lengthSq) <= tolerance;
}

QRect ShiftedRect(const QRect& r, const QPoint& p) { return r.translated(p); }
