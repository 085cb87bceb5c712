#pragma once

#include "AverageCharSize.h" // shared with the dialogs

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// The nearest multiple of 5: a remainder of 3 or 4 rounds up, negative values move toward zero.
int SnapToGrid(int v);
// Order of output priorities: ascending, with -1 (no priority) after every other value.
int ComparePriority(int a, int b);
// Whether (px, py) lies within tolerance of the segment, extended by tolerance/100 of its length
// at each end.
bool PointNearSegment(int tolerance, int x1, int y1, int x2, int y2, int px, int py);
QRect ShiftedRect(const QRect& r, const QPoint& p);
