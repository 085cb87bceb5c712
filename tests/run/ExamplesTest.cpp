// Every example diagram under examples/ passes its own script, and the plant example shows the
// firing order its priorities set.
#include "DiagramClasses.h"
#include "ScriptRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The examples are run from a copy in a folder of the test's own.
struct TExamples {
    QTemporaryDir dir;
    TExamples() {
        RegisterDiagramClasses();
        const QDir source(VELDRIN_EXAMPLES_DIR);
        for (const QString& name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), dir.filePath(name));
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
};

TEST(Examples, EveryExampleDiagramPassesItsScript) {
    TExamples examples;
    const QDir dir(examples.dir.path());
    const QStringList scripts = dir.entryList({"*.script"}, QDir::Files);
    ASSERT_GE(scripts.size(), 2);
    for (const QString& script : scripts) {
        SCOPED_TRACE(script.toStdString());
        const QString diagram = dir.filePath(QFileInfo(script).completeBaseName() + ".txt");
        QFile f(dir.filePath(script));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const TScriptRun r = RunScript(diagram, QString::fromUtf8(f.readAll()).split('\n'));
        EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.endsWith(" passed, 0 failed\n")) << r.out.toStdString();
    }
}

TEST(Examples, PrioritiesSetTheFiringOrderSeenInTheTrace) {
    TExamples examples;
    const QString plant = examples.Path("plant.txt");
    const TScriptRun r =
        RunScript(plant, {"wait 300", "set LogicInput5 1", "set LogicInput7 1"}, roTrace);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList trace = r.out.split('\n');
    auto at = [&](const QString& change) {
        const auto i = trace.indexOf("t=300 " + change);
        EXPECT_GE(i, 0) << change.toStdString() << "\n" << r.out.toStdString();
        return i;
    };
    // A's lines: priority 0 (to the off-delay) fires before priority 1 (to the vote), and both
    // before the lines without a priority, each with its whole chain first.
    EXPECT_EQ(at("LogicInput5 0->1") + 1, at("LogicLine17 0->1"));
    EXPECT_EQ(at("LogicLine17 0->1") + 1, at("LogicDelay36 0->1"));
    EXPECT_LT(at("LogicLine37 0->1"), at("LogicLine6 0->1"));
    EXPECT_LT(at("LogicLine6 0->1"), at("LogicLine16 0->1"));
    EXPECT_LT(at("LogicLine6 0->1"), at("LogicLine15 0->1"));
    // The receiving connector with priority 0 hears the trip before the one with priority 1.
    EXPECT_LT(at("LogicSink52 1->0"), at("LogicSink50 0->1"));
}

} // namespace
