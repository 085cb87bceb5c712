#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QPrinter;

// The printer the print and resize commands use.
namespace SheetPrinter {

// The system's default printer; where the system has none, the print-to-PDF printer (Letter,
// landscape, 300 dpi, the full page) writing pdfFileName. Fails with "There is no default
// printer currently selected" when no printer at all can be had.
std::unique_ptr<QPrinter> DefaultPrinter(const QString& pdfFileName = {});

// The printer set to landscape; its page width and height in device pixels.
QSize LandscapePageSize(QPrinter& printer);

} // namespace SheetPrinter
