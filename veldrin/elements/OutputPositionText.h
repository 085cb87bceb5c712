#pragma once

#include <QPoint>

// "Output position X = " x ", Y = " y in the first panel of the main window's status bar, as
// the two-input and n-input gates show it on every position broadcast.
void ShowOutputPositionText(const QPoint& point);
