// The window's print, resize and export commands.
#include "TLogicForm.h"

#include "EError.h"
#include "SheetExport.h"
#include "SheetExtent.h"
#include "SheetPrinter.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPrompter.h"
#include "TResizeDlg.h"
#include "TScrollBox.h"
#include "TTabSheet.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

namespace {

// Space left free at each edge of a printed page, in device pixels.
constexpr int kPageMargin = 10;

// Where the print-to-PDF printer writes when the user keeps its proposal: the diagram's name
// with ".pdf", beside the diagram or, for a diagram never saved, where the dialogs start.
QString ProposedPdfName(const QString& fileName, const QString& folder) {
    // completeBaseName drops the last extension and no other, so "plant.v2.dat" proposes
    // "plant.v2.pdf". A relative name carries no usable directory and is placed in folder instead.
    const QFileInfo info(fileName);
    const QString dir = info.isAbsolute() ? info.absolutePath() : folder;
    return QDir(dir).filePath(info.completeBaseName() + ".pdf");
}

} // namespace

void TLogicForm::ShowSheet(int index) {
    PageControl1->SetActivePageIndex(index);
    // Called by hand after the index is set: the print loop reads CurrentLogicPanel right after
    // ShowSheet and counts on it belonging to the sheet just shown.
    PageControl1Change();
}

void TLogicForm::FilePrintExecute() {
    std::unique_ptr<QPrinter> printer =
        SheetPrinter::DefaultPrinter(ProposedPdfName(FileName, OpenDialogFolder));
    const int sheets = PageControl1->PageCount();
    TPrintOptions options;
    options.offerPageRange = true;
    options.offerSelection = true;
    options.fromPage = 1;
    options.minPage = 1;
    options.toPage = sheets;
    options.maxPage = sheets;
    if (!Prompter().PrintDialog(options, printer.get())) return;

    // Starts as the whole diagram, zero-based. With no sheets last is -1, and the range check
    // below returns before anything is printed.
    int first = 0;
    int last = sheets - 1;
    if (options.range == prSelection) {
        first = last = PageControl1->ActivePageIndex();
    } else if (options.range == prPageNums) {
        // Numbers the dialog let through outside the diagram's sheets print nothing.
        first = std::max(options.fromPage - 1, 0);
        // With 3 sheets, pages 2 to 9 become indexes 1 to 2, while pages 5 to 9 become 4 to 2, an
        // empty range.
        last = std::min(options.toPage - 1, sheets - 1);
    }
    // A negative first can come only from the active index, since page numbers are held at 0 or
    // above.
    if (first > last || first < 0) return;

    // Read after the dialog, which was given the printer and may have changed it, and before the
    // painter begins, so that the first page is already landscape.
    const QSize page = SheetPrinter::LandscapePageSize(*printer);
    // The corners of a QRect are inclusive, hence the extra -1: a page 1000 pixels wide gives x
    // from 10 to 989, which leaves 10 pixels free on both sides.
    const QRect target(QPoint(kPageMargin, kPageMargin),
                       QPoint(page.width() - kPageMargin - 1, page.height() - kPageMargin - 1));
    // Declared after printer and so destroyed before it, also when an exception leaves the
    // function; a painter must not outlive its device.
    QPainter painter;
    if (!painter.begin(printer.get())) {
        const QString file = printer->outputFileName();
        throw EError(file.isEmpty() ? QString("Printing failed")
                                    : QString("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(file)));
    }
    // The loop switches the window from sheet to sheet, so the user's sheet is remembered and
    // shown again on success and on failure.
    const int active = PageControl1->ActivePageIndex();
    try {
        for (int index = first; index <= last; ++index) {
            ShowSheet(index);
            if (!CurrentLogicPanel) continue;
            // The image is stretched to fill target whatever its own proportions; a sheet sized by
            // SheetResizeExecute already has nearly those of the page.
            painter.drawImage(target, SheetExport::PanelImage(CurrentLogicPanel));
            if (index < last) printer->newPage();
        }
    } catch (...) {
        ShowSheet(active);
        // Drops the unfinished job, then passes the original exception on to the caller.
        printer->abort();
        throw;
    }
    ShowSheet(active);
    // Some output errors show up only when the job is closed, so both the result of end and the
    // printer's state are checked.
    if (!painter.end() || printer->printerState() == QPrinter::Error) throw EError("Printing failed");
}

void TLogicForm::SheetResizeExecute() {
    TPanel* panel = CurrentLogicPanel;
    if (!panel) return;
    const QSize minimum = SheetExtent::Minimum(panel, CurrentMultiPolyline);
    // Freed before the command returns, like every dialog.
    const std::unique_ptr<TResizeDlg> dialog = std::make_unique<TResizeDlg>(this);
    dialog->minWidth->setText(QString::number(minimum.width()));
    dialog->minHeight->setText(QString::number(minimum.height()));
    dialog->tWidth->setText(QString::number(panel->Width()));
    dialog->tHeight->setText(QString::number(panel->Height()));
    QLineEdit* widthField = dialog->tWidth;
    QLineEdit* heightField = dialog->tHeight;
    if (!Prompter().ExecDialog(*dialog)) return;
    const QString width = widthField->text();
    const QString height = heightField->text();
    // FieldValue throws on text that is not a whole number, so a bad entry ends the command before
    // the panel is touched.
    const QSize typed(SheetExtent::FieldValue(width), SheetExtent::FieldValue(height));
    // Needed just for the proportions of its page; this command prints nothing.
    std::unique_ptr<QPrinter> printer = SheetPrinter::DefaultPrinter();
    const QSize page = SheetPrinter::LandscapePageSize(*printer);
    const QSize size = SheetExtent::Fitted(QSize(panel->Width(), panel->Height()), typed, page);
    panel->SetBounds(panel->Left(), panel->Top(), size.width(), size.height());
    // The panel has a new size, so the scroll box has to work out its scrollable area again.
    if (CurrentScrollBox) CurrentScrollBox->UpdateContentSize();
}

void TLogicForm::FileExportExecute() {
    TPanel* panel = CurrentLogicPanel;
    if (!panel) return;
    TFileDialogOptions options;
    options.caption = "Export sheet";
    options.filter = "PDF document (*.pdf)|*.pdf|SVG drawing (*.svg)|*.svg|PNG image (*.png)|*.png";
    options.defaultExt = "pdf";
    options.folder = SaveDialogFolder;
    // Proposes the sheet's caption as the file name; the extension the path ends up with decides
    // the format in SheetExport::Export.
    if (PageControl1->ActivePage()) options.fileName = PageControl1->ActivePage()->Caption();
    const QString path = Prompter().SaveFileName(options);
    if (path.isEmpty()) return;
    SheetExport::Export(panel, path);
}
