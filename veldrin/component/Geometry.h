#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

// Whether (px, py) lies within tolerance of the segment, extended by tolerance/100 of its length
// at each end.
bool PointNearSegment(int tolerance, int x1, int y1, int x2, int y2, int px, int py);
QRect ShiftedRect(const QRect& r, const QPoint& p);

// The pixels a rectangle of logical units covers at a view scale: each edge is rounded on its
// own, so rectangles that meet still meet. At scale 1 the rectangle itself (a negative size
// taken as none).
QRect ScaledRect(const QRect& r, double scale);

// The step by which a drag moves bounds, held within limit. want is the snapped step the pointer
// asks for. Where the moved bounds would leave limit (a point is inside when Left <= x < Right and
// Top <= y < Bottom; the bounds' own right and bottom edges count as points), the step along that
// axis becomes the one that brings the edge to the limit's, snapped again with snap.
QPoint DragStepWithin(const QRect& limit, const QRect& bounds, QPoint want,
                      const std::function<int(int)>& snap);
