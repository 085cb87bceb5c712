#include "DiagramClasses.h"
#include "TAboutBox.h"
#include "THelpText.h"
#include "TLogicForm.h"
#include "TResizeDlg.h"

#include <QApplication>

int main(int argc, char** argv) {
    RegisterDiagramClasses();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veldrin Exec");
    QApplication::setApplicationDisplayName("Veldrin Exec");

    TLogicForm logicForm;
    TAboutBox aboutBox(&logicForm);
    THelpText helpText(&logicForm);
    TResizeDlg resizeDlg(&logicForm);
    logicForm.show();
    return QApplication::exec();
}
