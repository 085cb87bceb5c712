// TMainForm's file commands: New, Open, Save, Save As, Print, Exit, drops and the question about
// unsaved changes.
#include "TMainForm.h"

#include "DocumentUnits.h"
#include "EAbort.h"
#include "EError.h"
#include "ERichTextError.h"
#include "Format.h"
#include "ScrivetTexts.h"
#include "TPrompter.h"
#include "TRichTextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

using namespace ScrivetTexts;

namespace {

// The codec words its failures in the program's own English; the window shows them in the
// installed language.
QString LocalMessage(const QString& message) {
    if (message == kFailedToLoad.Text) return LoadStr(kFailedToLoad);
    if (message == kFailedToSave.Text) return LoadStr(kFailedToSave);
    static const QRegularExpression cannot(R"re(^Cannot (open|create) file "(.*)"\. (.*)$)re",
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = cannot.match(message);
    if (!match.hasMatch()) return message;
    return Format(LoadStr(match.captured(1) == "open" ? kCannotOpenFile : kCannotCreateFile),
                  {match.captured(2), match.captured(3)});
}

template <class TCall> void WithLocalMessages(TCall call) {
    try {
        call();
    } catch (const ERichTextError& error) {
        throw ERichTextError(LocalMessage(error.Message()));
    }
}

} // namespace

QString TMainForm::ProgramFolder() const {
    return QCoreApplication::applicationDirPath();
}

void TMainForm::ConfirmDiscard() {
    if (!Editor->document()->isModified()) return;
    switch (Prompter().MessageDlg(Format(LoadStr(kSaveChanges), {DocumentName}), mtConfirmation,
                                  mbYesNoCancel)) {
    case mbYes:
        FileSave();
        // A save the user cancelled in the file dialog keeps the document: the command stops.
        if (Editor->document()->isModified()) Abort();
        break;
    case mbNo:
        break;
    default:
        Abort();
    }
}

void TMainForm::OpenDocument(const QString& path) {
    // The file is read into a document of its own, so a failed load leaves the editor as it was.
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(Editor->document()->defaultFont());
    WithLocalMessages([&] { TRichTextFile::Load(*document, path); });
    ScaleParagraphSpacing(*document, kPixelsPerPoint);
    document->setModified(false);
    document->setParent(Editor);
    Editor->setDocument(document.release()); // deletes the previous document, the editor's child
    ApplyEditMargins();
    ShowDocumentName(path);
    Editor->setFocus();
    Editor->document()->setModified(false);
    ShowModifiedState(false);
    SelectionChange();
    ActionList2Update();
}

void TMainForm::FileNew() {
    ShowDocumentName(LoadStr(kUntitled));
    Editor->clear();
    ApplyEditMargins();
    Editor->document()->setModified(false);
    ShowModifiedState(false);
}

static TFileDialogOptions DocumentDialogOptions(const QString& folder) {
    TFileDialogOptions options;
    options.filter = LoadStr(kFileFilter);
    options.folder = folder;
    options.defaultExt.clear();      // the name is used exactly as typed
    options.overwritePrompt = false; // Save As asks itself
    return options;
}

void TMainForm::FileOpen() {
    ConfirmDiscard();
    const QString path = Prompter().OpenFileName(DocumentDialogOptions(ProgramFolder()));
    if (path.isEmpty()) return;
    OpenDocument(path);
    // The dialog offers no read-only choice, so a document opened here stays editable.
    Editor->setReadOnly(false);
}

void TMainForm::SaveTo(const QString& path) {
    // The file holds indents in points; the editor's copy holds pixels.
    std::unique_ptr<QTextDocument> copy(Editor->document()->clone());
    ScaleParagraphSpacing(*copy, 1 / kPixelsPerPoint);
    WithLocalMessages([&] { TRichTextFile::Save(*copy, path); });
}

void TMainForm::FileSave() {
    if (IsUntitled()) {
        FileSaveAs();
        return;
    }
    SaveTo(DocumentName);
    Editor->document()->setModified(false);
    ShowModifiedState(false);
}

void TMainForm::FileSaveAs() {
    const QString path = Prompter().SaveFileName(DocumentDialogOptions(ProgramFolder()));
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path) && Prompter().MessageDlg(Format(LoadStr(kOverwrite), {path}),
                                                         mtConfirmation, mbYesNoCancel) != mbYes)
        return;
    SaveTo(path);
    ShowDocumentName(path);
    Editor->document()->setModified(false);
    ShowModifiedState(false);
}

QString TMainForm::PdfOutputPath() const {
    const QFileInfo document(IsUntitled() ? QDir::current().filePath(DocumentName) : DocumentName);
    return document.dir().filePath(document.completeBaseName() + ".pdf");
}

void TMainForm::FilePrint() {
    QPrinter printer;
    // Without a system printer the document prints to a PDF file beside it.
    const bool toPdf = QPrinterInfo::availablePrinters().isEmpty();
    if (toPdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfOutputPath());
    }
    TPrintOptions options;
    if (!Prompter().PrintDialog(options, &printer)) return;
    printer.setDocName(DocumentName);
    std::unique_ptr<QTextDocument> copy(Editor->document()->clone());
    copy->print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            throw EError(Format(
                LoadStr(kCannotCreateFile),
                {QDir::toNativeSeparators(printer.outputFileName()), LoadStr(kFileNotWritten)}));
        throw EError(LoadStr(kPrintingFailed));
    }
}

void TMainForm::FileExit() {
    close();
}

void TMainForm::FilesDropped(const QStringList& paths) {
    if (paths.isEmpty()) return;
    const QString path = paths.constFirst();
    ConfirmDiscard();
    OpenDocument(path);
}
