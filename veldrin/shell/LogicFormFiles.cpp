// The diagram file commands of the diagram window: New, Open, Save, Save As.
#include "EError.h"
#include "Format.h"
#include "ResourceFile.h"
#include "BinaryStream.h"
#include "StreamConverters.h"
#include "TComponentStreamer.h"
#include "TLogicForm.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPrompter.h"
#include "TTabSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sstream>

namespace {
const char kFilter[] = "Logic Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
const char kUntitled[] = "Untitled.txt";

// Writes the whole file or nothing: a temporary file in the same folder replaces the old one
// only once everything is written.
void SaveBytes(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw EError(Format("Cannot create file \"%s\". %s",
                            {QDir::toNativeSeparators(path), file.errorString()}));
}

std::string LoadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(Format("Cannot open file \"%s\". %s",
                            {QDir::toNativeSeparators(path), file.errorString()}));
    const QByteArray data = file.readAll();
    return std::string(data.constData(), size_t(data.size()));
}

// A resource-wrapped binary diagram: the header, then the stream.
std::string ResourceBytes(const TStreamObject& tree, const std::string& resourceName) {
    const std::string stream = WriteBinaryStream(tree);
    std::ostringstream out;
    WriteResourceHeader(out, resourceName, uint32_t(stream.size()));
    out << stream;
    return out.str();
}
} // namespace

void TLogicForm::WriteDiagram() {
    const QString copyPath = QFileInfo(FileName).absoluteDir().filePath("SavedLogic.kdg");
    const TStreamObject tree = TComponentStreamer::WriteTree(PageControl1);
    const std::string binary = ResourceBytes(tree, PageControl1->ClassName().toUpper().toStdString());
    SaveBytes(copyPath, binary);
    std::istringstream in(binary);
    ReadResourceHeader(in);
    std::ostringstream text;
    BinaryToText(in, text);
    SaveBytes(FileName, text.str());
}

void TLogicForm::FileSave1Execute() {
    if (FileName.isEmpty() || FileName == kUntitled) {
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
    FileName = path;
    OpenDialogFolder = QFileInfo(path).absolutePath();
    SetStatusPanelText(1, QFileInfo(path).fileName());
    ReadDiagram();
}

void TLogicForm::ReadDiagram() {
    // Exactly ".txt" is text; anything else, ".TXT" included, is read as binary.
    const bool isText = FileName.endsWith(".txt", Qt::CaseSensitive);
    const QString tempPath = QDir(OpenDialogFolder).filePath("SavedLogicTemp.kdg");
    CreatePageControl(false); // the file says which font it has
    LogicCounter = nullptr;
    QCoreApplication::processEvents();

    auto fail = [this](const QString& message) {
        Prompter().MessageDlg(message, mtError, mbAbort);
    };
    auto readBinary = [this](const std::string& bytes) {
        std::istringstream in(bytes);
        ReadResourceHeader(in);
        const TStreamObject tree = ReadBinaryStream(in);
        TComponentStreamer::ReadTree(tree, PageControl1, this);
    };

    if (!isText) {
        try {
            readBinary(LoadBytes(FileName));
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()));
            RecoverAfterFailedOpen();
            return;
        }
        RestoreTitle();
        return;
    }

    bool failed = false;
    bool converted = false;
    try {
        const std::string text = LoadBytes(FileName);
        SaveBytes(tempPath, TextToResource(text));
        converted = true;
    } catch (const std::exception& e) {
        fail("Error reading logic file: " + QString::fromUtf8(e.what()));
        failed = true;
    }
    if (converted) {
        try {
            readBinary(LoadBytes(tempPath));
        } catch (const std::exception& e) {
            fail("Error reading veldrin file: " + QString::fromUtf8(e.what()));
            failed = true;
        }
    }
    QFile::remove(tempPath);
    if (failed) {
        RecoverAfterFailedOpen();
        return;
    }
    RestoreTitle();
}

void TLogicForm::RestoreTitle() {
    if (PageControl1->PageCount() > 0 && !PageControl1->ActivePage())
        PageControl1->SetActivePageIndex(0);
    ConnectPageControl();
    PageControl1Change();
    LogicCounter = nullptr;
    for (TComponent* c : PageControl1->ComponentList())
        if (auto* title = dynamic_cast<TLogicTitle*>(c)) {
            LogicCounter = title;
            break;
        }
    if (!LogicCounter) Prompter().ShowMessage("LogicCounter not restored.");
}

void TLogicForm::RecoverAfterFailedOpen() {
    FileName = kUntitled;
    CreatePageControl(false); // the window's font: no font lines in the file
    CreateDiagramTitle();
    ResetSheets();
}

void TLogicForm::FileNewExecute() {
    if (Prompter().MessageDlg("Do you want to save this logic?", mtConfirmation, mbYesNo) == mbYes)
        FileSaveAs1Execute();
    FileName = kUntitled;
    SetStatusPanelText(1, kUntitled);
    for (int i = PageControl1->PageCount() - 1; i >= 0; --i) TComponent::Free(PageControl1->Pages(i));
    LogicCounter = nullptr;
    CreateDiagramTitle();
    ResetSheets();
}
