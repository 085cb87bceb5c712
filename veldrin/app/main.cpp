#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "CommandRunner.h"
#include "DiagramClasses.h"
#include "TAboutBox.h"
#include "THelpText.h"
#include "TLogicForm.h"
#include "TResizeDlg.h"
#include "WidgetPainting.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char** argv) {
    // veldrin --help and --version answer in the terminal, display or not.
    if (const std::optional<int> status = VeldrinCommandLine::AnswerInTerminal(argc, argv))
        return *status;
    RegisterDiagramClasses();
    WidgetPainting::PrepareBeforeApplication();
    QApplication app(argc, argv);
    SetApplicationTitle();
    // Where the user's settings and kept unsaved diagrams live, and how the desktop knows us.
    QCoreApplication::setOrganizationName("Veldrin");
    QCoreApplication::setApplicationVersion(VeldrinCommandLine::kVersion);
    QGuiApplication::setDesktopFileName("veldrin");
    QApplication::setWindowIcon(QIcon(TAboutBox::ProgramPicture(QSize(64, 64))));
    QString error;
    const QString file = VeldrinCommandLine::FileToOpen(QApplication::arguments(), &error);
    if (!error.isEmpty()) return 1;

    TLogicForm logicForm;
    TAboutBox aboutBox(&logicForm);
    THelpText helpText(&logicForm);
    TResizeDlg resizeDlg(&logicForm);
    logicForm.AboutBox = &aboutBox;
    logicForm.HelpText = &helpText;
    logicForm.show();
    // A file named on the command line opens as File > Open opens it, once the window is up.
    if (!file.isEmpty())
        QTimer::singleShot(0, &logicForm,
                           Guarded([&logicForm, file] { logicForm.OpenFile(file); }));
    // For start-up timing from outside: leave as soon as the window has been shown.
    if (qEnvironmentVariableIsSet("VELDRIN_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [&] { QApplication::quit(); });
    return QApplication::exec();
}
