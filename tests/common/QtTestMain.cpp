// Test entry for suites that need a QApplication (widgets, fonts, timers).
#include "WidgetPainting.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    // No test touches the user's own settings or data folder: the settings live in a folder of
    // this run's own, the data in Qt's test location under a name of this run's own; both go
    // when the run ends.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const QString organization = "veldrin-tests-" + QString::number(QCoreApplication::applicationPid());
    QCoreApplication::setOrganizationName(organization);
    WidgetPainting::PrepareBeforeApplication(); // painted as the programs paint
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + organization)
        .removeRecursively();
    return result;
}
