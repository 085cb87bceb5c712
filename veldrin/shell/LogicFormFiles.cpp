// The diagram file commands of the diagram window: New, Open, Save, Save As.
#include "DiagramFile.h"
#include "DiagramTitle.h"
#include "TLogicForm.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPrompter.h"
#include "TTabSheet.h"

#include <QFileInfo>

namespace {
const char kFilter[] = "Logic Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
} // namespace

void TLogicForm::WriteDiagram() {
    DiagramFile::Write(PageControl1, FileName);
    // Saved: the diagram is unchanged again, the file recent, this session's kept copy needless.
    MarkSaved();
    AddRecentFile(FileName);
    ForgetOwnRecovery();
}

void TLogicForm::FileSave1Execute() {
    if (FileName.isEmpty() || FileName == kUntitledFileName) {
        FileSaveAs1Execute();
        return;
    }
    WriteDiagram();
}

void TLogicForm::FileSaveAs1Execute() {
    TFileDialogOptions options;
    options.filter = kFilter;
    options.defaultExt = "txt";
    options.fileName = FileName;
    options.folder = SaveDialogFolder;
    const QString path = Prompter().SaveFileName(options);
    if (path.isEmpty()) return;
    FileName = path;
    SetStatusPanelText(1, QFileInfo(path).fileName());
    WriteDiagram();
}

void TLogicForm::FileOpen1Execute() {
    TFileDialogOptions options;
    options.filter = kFilter;
    options.defaultExt = "txt";
    options.folder = OpenDialogFolder;
    const QString path = Prompter().OpenFileName(options);
    if (path.isEmpty()) return;
    OpenFile(path);
}

bool TLogicForm::ReadDiagram() {
    CreatePageControl(false); // the file says which font it has
    LogicCounter = nullptr;
    // Nothing else runs while the file is read: no event may reach a half-read diagram.
    try {
        DiagramFile::Read(FileName, PageControl1, this);
    } catch (const std::exception& e) {
        Prompter().MessageDlg(QString::fromUtf8(e.what()), mtError, mbAbort);
        RecoverAfterFailedOpen();
        LayoutPageControl();
        return false;
    }
    // The file holds the size the page control had when it was saved: aligned to the client
    // area, it fills this window whatever its size.
    LayoutPageControl();
    RestoreTitle();
    return true;
}

void TLogicForm::RestoreTitle() {
    if (PageControl1->PageCount() > 0 && !PageControl1->ActivePage())
        PageControl1->SetActivePageIndex(0);
    ConnectPageControl();
    PageControl1Change();
    LogicCounter = RestoredDiagramTitle(PageControl1);
}

void TLogicForm::RecoverAfterFailedOpen() {
    FileName = kUntitledFileName;
    CreatePageControl(false); // the window's font: no font lines in the file
    CreateDiagramTitle();
    ResetSheets();
}

void TLogicForm::FileNewExecute() {
    if (Prompter().MessageDlg("Do you want to save this logic?", mtConfirmation, mbYesNo) == mbYes)
        FileSaveAs1Execute();
    FileName = kUntitledFileName;
    SetStatusPanelText(1, kUntitledFileName);
    for (int i = PageControl1->PageCount() - 1; i >= 0; --i) TComponent::Free(PageControl1->Pages(i));
    LogicCounter = nullptr;
    CreateDiagramTitle();
    ResetSheets();
    LayoutPageControl();
    MarkUnchanged();
}
