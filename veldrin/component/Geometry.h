#pragma once

#include <QPoint>
#include <QRect>

// Whether (px, py) lies within tolerance of the segment, extended by tolerance/100 of its length
// at each end.
bool PointNearSegment(int tolerance, int x1, int y1, int x2, int y2, int px, int py);
QRect ShiftedRect(const QRect& r, const QPoint& p);
