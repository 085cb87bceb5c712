#pragma once
// The diagram window the window benchmarks drive: shown at 1024 x 768 on the platform the shared
// main chose, with a scripted prompter, and the sheet of 10,000 elements and lines they open.
#include "DiagramClasses.h"
#include "DiagramGenerator.h"
#include "TLogicForm.h"
#include "TPrompterScope.h"
#include "TScriptedPrompter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace BenchWindow {

// One sheet: a chain of 10,000 elements, each fed by a line from the one before.
inline const QString& SheetFile() {
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath("sheet10000.txt");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(DiagramGenerator::Chain(1, 10000)) <= 0 ||
            !f.flush())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Everything the window has to do now: posted events, layout, painting.
inline void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct TWindow {
    TScriptedPrompter prompter;
    TPrompterScope scope{prompter};
    std::unique_ptr<TLogicForm> form;

    TWindow() {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->resize(1024, 768);
        form->show();
        Settle();
    }
};

} // namespace BenchWindow
