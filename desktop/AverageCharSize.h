#pragma once

#include <QFont>
#include <QSize>

// The average character width and the height of a font, measured over the 52 letters "A" to "Z"
// and "a" to "z": width = their total width divided by 52 (integer division), height = their
// height. Dialogs are laid out in units of it: a horizontal unit is a quarter of the width, a
// vertical unit an eighth of the height.
QSize AverageCharSize(const QFont& font);

// n horizontal (vertical) dialog units in pixels, rounded to the nearest pixel.
int HorzDialogUnits(int n, const QSize& charSize);
int VertDialogUnits(int n, const QSize& charSize);
