#include "ApplicationTitle.h"
#include "DiagramClasses.h"
#include "TAboutBox.h"
#include "THelpText.h"
#include "TLogicForm.h"
#include "TResizeDlg.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    RegisterDiagramClasses();
    QApplication app(argc, argv);
    SetApplicationTitle();

    TLogicForm logicForm;
    TAboutBox aboutBox(&logicForm);
    THelpText helpText(&logicForm);
    TResizeDlg resizeDlg(&logicForm);
    logicForm.AboutBox = &aboutBox;
    logicForm.HelpText = &helpText;
    logicForm.show();
    // For start-up timing from outside: leave as soon as the window has been shown.
    if (qEnvironmentVariableIsSet("VELDRIN_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [&] { QApplication::quit(); });
    return QApplication::exec();
}
