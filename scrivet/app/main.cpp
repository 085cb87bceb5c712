#include "ScrivetTexts.h"
#include "TMainForm.h"
#include "ToolbarPictures.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("scrivet");
    QApplication::setApplicationDisplayName(ScrivetTexts::kApplicationTitle);
    QApplication::setWindowIcon(QIcon(ProgramPicture(64)));

    TMainForm mainForm;
    mainForm.CommandLine = QApplication::arguments().mid(1);
    mainForm.show();
    // For start-up timing from outside: leave as soon as the window has been shown.
    if (qEnvironmentVariableIsSet("SCRIVET_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return QApplication::exec();
}
