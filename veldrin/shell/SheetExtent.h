#pragma once

#include <QSize>

class TPanel;
class TgcMultiPolyline;

// The sizes the resize command works with.
namespace SheetExtent {

// The smallest size that still shows every element, the title, every description (their right
// and bottom edges) and every vertex of the host's lines: the furthest extent rounded down to a
// multiple of 50, plus 100 either way. The host itself does not count.
QSize Minimum(const TPanel* panel, const TgcMultiPolyline* host);

// The new size of a sheet of size current when the user typed typed, for a landscape page of
// size page (device pixels): a sheet whose width is unchanged takes its width from the typed
// height, any other the height from the typed width, so that it prints with the page's
// proportions. The products are 32-bit: one that does not fit fails with "Integer overflow".
QSize Fitted(const QSize& current, const QSize& typed, const QSize& page);

// The number in a size field; "'%s' is not a valid integer value" when there is none.
int FieldValue(const QString& text);

} // namespace SheetExtent
