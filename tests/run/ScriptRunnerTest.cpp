#include "TScriptRunner.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

TEST(ScriptRunner, AnUnreadableDiagramIsRefusedWithItsMessage) {
    QTemporaryDir dir;
    QString out, err;
    QTextStream o(&out), e(&err);
    TScriptRunner runner(o, e);
    EXPECT_FALSE(runner.Load(dir.filePath("missing.txt")));
    e.flush();
    EXPECT_TRUE(err.startsWith("Error reading logic file: Cannot open file")) << err.toStdString();
}

} // namespace
