/*
 * Supplies the printer for printing and for page proportions: the system default or, where there
 * is none, a PDF printer set up here. LandscapePageSize then turns it to landscape and measures
 * its page.
 */
#include "SheetPrinter.h"

#include "EError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr int kPdfResolution = 300;
const char kNoPrinter[] = "There is no default printer currently selected";

} // namespace

namespace SheetPrinter {

std::unique_ptr<QPrinter> DefaultPrinter(const QString& pdfFileName) {
    std::unique_ptr<QPrinter> printer;
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(kPdfResolution);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        // With the full page in use, Letter in landscape at 300 dpi measures 3300 by 2550 pixels.
        printer->setFullPage(true);
        printer->setPageOrientation(QPageLayout::Landscape);
        printer->setOutputFileName(pdfFileName);
    }
    if (!printer->isValid()) throw EError(kNoPrinter);
    return printer;
}

QSize LandscapePageSize(QPrinter& printer) {
    // The printer stays in landscape after the call. The orientation has to be set before pageRect
    // is read, since it swaps width and height.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QSize page = printer.pageRect(QPrinter::DevicePixel).toRect().size();
    // An empty page is refused here, so callers can divide by the returned width and height.
    if (!printer.isValid() || page.isEmpty()) throw EError(kNoPrinter);
    return page;
}

} // namespace SheetPrinter
