// Opening a diagram on arbitrary input, the whole way: the bytes as a text diagram file, converted
// and read into a live page control, as veldrin-run loads one. A diagram that fails to open must
// say why with an error; one that opens is switched to Run mode and saved, and what was saved must
// open again.

#include "DiagramClasses.h"
#include "DiagramFile.h"
#include "LogicModes.h"
#include "TDiagramServices.h"
#include "TPageControl.h"
#include "TPopupMenu.h"
#include "TVirtualClock.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

QTemporaryDir* tempDir = nullptr;
QString inputPath, savedPath;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_open_diagram: %s\n", what);
    std::abort();
}

// The window's part of a diagram, as veldrin-run makes it: references such as
// LogicForm.PopupMenu1 resolve to it. The page control belongs to it.
struct TDiagram {
    std::unique_ptr<TComponent, TComponentDeleter> context{new TComponent};
    TPageControl* root;
    TDiagram() {
        context->SetName("LogicForm");
        (new TPopupMenu(context.get()))->SetName("PopupMenu1");
        root = new TPageControl(context.get());
        root->SetName("PageControl1");
    }
    std::string error;
    // True when it opened; false when it failed with an error message (kept in error).
    bool Open(const QString& path) {
        try {
            DiagramFile::Read(path, root, context.get());
            return true;
        } catch (const std::exception& e) { // EError and the stream readers' errors
            error = e.what();
        }
        if (error.empty()) Fail("an error without a message");
        return false;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QApplication app(qtArgc, qtArgv);
    // Delay elements take their timers from a clock that never runs on its own.
    static TVirtualClock clock;
    SetClock(&clock);
    TDiagramServices services;
    services.LogicMode = [] { return lmRun; };
    static TDiagramServicesScope scope(std::move(services));
    RegisterDiagramClasses();
    static QTemporaryDir dir;
    tempDir = &dir;
    if (!tempDir->isValid()) Fail("no temporary folder");
    inputPath = tempDir->filePath("d.txt");
    savedPath = tempDir->filePath("saved.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(inputPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            Fail("cannot write the input");
    }
    {
        TDiagram diagram;
        if (!diagram.Open(inputPath)) return 0;
        TellDiagramLogicMode(diagram.root, lmRun);
        try {
            DiagramFile::Write(diagram.root, savedPath);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            Fail("a diagram that opened cannot be saved");
        }
    }
    TDiagram again;
    if (!again.Open(savedPath)) {
        std::fprintf(stderr, "%s\n", again.error.c_str());
        Fail("a saved diagram does not open again");
    }
    return 0;
}
