#pragma once

#include "Colors.h"

class QPainter;

// The leads of the gates and connectors, drawn in the terms their pictures are given in (see
// ElementCanvas): an inversion is a circle of radius kInversionRadius where the lead meets the
// line or the next element.
namespace GateLeads {
constexpr int kInversionRadius = 5;

// An input lead from (0, y) to (length, y), in colour and penWidth pixels wide: with inversion,
// a circle from x 0 to 10 and a line for the rest.
void Input(QPainter& canvas, int y, int length, TColor color, bool inverted, int penWidth = 1);
// An output lead from (x1, y) to (x2, y): with inversion, a line to x2 - 10 and a circle from
// there to x2.
void Output(QPainter& canvas, int x1, int x2, int y, TColor color, bool inverted);
// The inversion circle from x to x + 10, centred on y.
void InversionCircle(QPainter& canvas, int x, int y);
} // namespace GateLeads
