/*
 * Paints a sheet's panel into an image, a PDF, an SVG or a PNG, and finds sheets and their panels.
 * Export picks a writer by extension, puts the panel at its natural size and lets the writer fill
 * a file that replaces the target only on commit. The vector writers share RenderInto, while PNG
 * goes through PanelImage. Selection frames are hidden during the painting.
 */
#include "SheetExport.h"

#include "EError.h"
#include "Format.h"
#include "SheetSelection.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TTabSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace {

// Screen pixels per inch: a PDF page has the panel's size in pixels at the screen's scale.
constexpr int kScreenResolution = 96;
// One pixel is 0.75 points, so a panel 800 pixels wide gives a page 600 points wide.
constexpr double kPointsPerPixel = 72.0 / kScreenResolution;

bool RenderInto(QPaintDevice& device, QWidget* panel) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const TSelectionFramesHidden noFrames;
    panel->render(&painter);
    // The device completes its output when the painter ends, so that result counts as part of the
    // writing.
    return painter.end();
}

bool WritePng(QIODevice& file, QWidget* panel) {
    return SheetExport::PanelImage(panel).save(&file, "PNG");
}

bool WriteSvg(QIODevice& file, QWidget* panel) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(panel->size());
    svg.setViewBox(QRect(QPoint(0, 0), panel->size()));
    svg.setResolution(kScreenResolution);
    return RenderInto(svg, panel);
}

bool WritePdf(QIODevice& file, QWidget* panel) {
    QPdfWriter pdf(&file);
    pdf.setResolution(kScreenResolution);
    const QSizeF points(panel->width() * kPointsPerPixel, panel->height() * kPointsPerPixel);
    // ExactMatch keeps Qt from replacing the panel's size with a standard paper size close to it.
    const QPageSize pageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF())))
        return false;
    return RenderInto(pdf, panel);
}

} // namespace

namespace SheetExport {

TPanel* SheetPanel(const TTabSheet* sheet) {
    TPanel* found = nullptr;
    if (!sheet) return found;
    for (TControl* c : sheet->ControlList())
        if (auto* box = dynamic_cast<TScrollBox*>(c))
            for (TControl* pc : box->ControlList())
                if (auto* panel = dynamic_cast<TPanel*>(pc)) found = panel;
    return found;
}

TTabSheet* FindSheet(const TPageControl* pages, const QString& captionOrPosition) {
    // Captions go first: "2" finds a sheet captioned "2" before it means the second sheet.
    for (int i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i)->Caption() == captionOrPosition) return pages->Pages(i);
    bool ok = false;
    const int position = captionOrPosition.toInt(&ok);
    return ok && position >= 1 && position <= pages->PageCount() ? pages->Pages(position - 1) : nullptr;
}

QImage PanelImage(QWidget* panel) {
    // Must come before the panel's size is read below, or the image would get the zoomed size.
    const TNaturalSizeScope naturalSize(panel);
    QImage image(panel->size(), QImage::Format_RGB32);
    // Qt returns a null image when it cannot allocate the pixels.
    if (image.isNull()) throw EError("Out of memory");
    // A new QImage holds uninitialised pixels, and parts the panel does not paint would show them.
    image.fill(Qt::white);
    const TSelectionFramesHidden noFrames;
    panel->render(&image);
    return image;
}

void Export(QWidget* panel, const QString& path) {
    using TWriter = bool (*)(QIODevice&, QWidget*);
    const QString extension = QFileInfo(path).suffix().toLower();
    TWriter writer = extension == "pdf"   ? &WritePdf
                     : extension == "svg" ? &WriteSvg
                     : extension == "png" ? &WritePng
                                          : nullptr;
    if (!writer) throw EError(Format("Unknown picture file extension (.%s)", {extension}));
    // Taken before the writer runs, because the vector writers read the panel's size for their
    // page.
    const TNaturalSizeScope naturalSize(panel);
    QSaveFile file(path);
    // The chain stops at the first failure. Without commit, QSaveFile discards what was written
    // and leaves an existing file at path as it was.
    if (!file.open(QIODevice::WriteOnly) || !writer(file, panel) || !file.commit()) {
        // A writer can fail without a file error, and the message then carries no reason.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        throw EError(Format("Cannot create file \"%s\". %s", {QDir::toNativeSeparators(path), reason}));
    }
}

} // namespace SheetExport
