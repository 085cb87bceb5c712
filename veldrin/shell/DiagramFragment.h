#pragma once

#include <QByteArray>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "TStreamObject.h"

class TComponent;
class TControl;
class TgcMultiPolyline;

// A piece of a diagram on the Clipboard: elements, descriptions and the lines between them,
// written in the diagram file's own text format, one "object ... end" block after another, so
// that it reads in a text editor as a part of a diagram file, and a part of a diagram file
// copied from a text editor pastes.
namespace DiagramFragment {

// The Clipboard format of our own; the same text is also put on the Clipboard as plain text.
inline constexpr char kMimeType[] = "application/x-veldrin-fragment";

// The elements (and descriptions) in the order given, with the lines their outputs feed (and the
// lines those feed) unless a line feeds an element left out, as fragment text. References are
// named from root, the diagram's page control.
QByteArray Write(const std::vector<TControl*>& elements, const TComponent* root);

// The objects of a fragment, ready to read into a sheet: lines first, then the others.
struct TFragment {
    std::vector<TStreamObject> lines;
    std::vector<TStreamObject> others;
    int Count() const { return int(lines.size() + others.size()); }
};

// Reads fragment text. Objects nested in sheets, panels or polyline hosts (a whole diagram, or a
// piece of one copied with its enclosing blocks) are taken out of them; a diagram title is left
// out. Throws when the text is no diagram fragment, names a class Veldrin does not know, or
// holds nothing to paste.
TFragment Read(const QByteArray& text);

// Gives every object a fresh name (newName(base), where base is the old name without its
// number), renames the references inside the fragment to match, points the lines at host and
// drops every reference to an object outside the fragment. Returns the new names by old name.
QHash<QString, QString> Rename(TFragment& fragment, const TgcMultiPolyline* host,
                               const std::function<QString(const QString&)>& newName);

// The places of the fragment's elements (Left, Top, Width, Height).
std::vector<QRect> Bounds(const TFragment& fragment);
// Moves every element and every line vertex of the fragment by offset.
void Shift(TFragment& fragment, const QPoint& offset);
// The first offset of step multiples (0, 0), (step, step), (2 step, 2 step) ... at which no
// rectangle of placed overlaps any of taken; (step, step) when none is clear within limit.
QPoint ClearOffset(const std::vector<QRect>& placed, const std::vector<QRect>& taken, int step,
                   int limit);

} // namespace DiagramFragment
