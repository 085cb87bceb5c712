#pragma once

#include <QImage>
#include <QString>

class QWidget;
class TPageControl;
class TPanel;
class TTabSheet;

// Pictures of a sheet, painted by the same code that paints it on screen: the whole drawing
// panel with everything on it, also what is scrolled out of view, every signal in its current
// colour, always at 100 % whatever the sheet's zoom.
namespace SheetExport {

// The drawing panel of a sheet (the last panel of its last scroll box, as the window finds it),
// or none.
TPanel* SheetPanel(const TTabSheet* sheet);

// The sheet with this caption or, failing that, at this 1-based position; none when there is
// no such sheet.
TTabSheet* FindSheet(const TPageControl* pages, const QString& captionOrPosition);

// The panel painted at its full size into an image.
QImage PanelImage(QWidget* panel);

// Writes the panel as PDF (vector), SVG or PNG, chosen by the file's extension. The file is
// written whole or not at all; a failure reports the system's error text.
void Export(QWidget* panel, const QString& path);

} // namespace SheetExport
