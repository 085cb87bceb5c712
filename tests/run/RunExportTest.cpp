/*
 * Exports a sheet of the pump example as a picture and checks both the pixels and the refusals.
 * The fixture loads the diagram into one script runner, so a test can export, run script lines and
 * export again, each picture showing the state at that moment. Messages reach the err string
 * through a text stream, which has to be flushed before the string is read.
 */
#include "DiagramClasses.h"
#include "TScriptRunner.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

int LimePixels(const QImage& image) {
    int lime = 0;
    // The mask drops the alpha byte, so only the colour is compared; each match adds 1.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) lime += (image.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
    return lime;
}

class RunExport : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(runner.Load(VELDRIN_EXAMPLES_DIR "/pump.txt")) << err.toStdString();
    }
    QTemporaryDir dir;
    QString out, err;
    // Members are built in the order declared: the streams need the strings, and the runner needs
    // the streams.
    QTextStream o{&out}, e{&err};
    TScriptRunner runner{o, e};
};

TEST_F(RunExport, ThePictureShowsTheStateTheScriptLeft) {
    const QString before = dir.filePath("before.png");
    const QString after = dir.filePath("after.png");
    ASSERT_TRUE(runner.ExportSheet("Main", before));
    ASSERT_TRUE(runner.Run({"click LogicPB6", "expect LogicSetReset9 1"}));
    EXPECT_EQ(runner.Failed(), 0);
    ASSERT_TRUE(runner.ExportSheet("1", after)); // the first sheet by its position
    const QImage start(before), end(after);
    ASSERT_FALSE(start.isNull());
    ASSERT_FALSE(end.isNull());
    EXPECT_EQ(end.size(), QSize(2500, 1900));
    // The latched gate and the lines it drives turned lime.
    EXPECT_GT(LimePixels(end), LimePixels(start) + 50);
}

TEST_F(RunExport, AnUnknownSheetOrFileIsRefusedWithItsMessage) {
    struct Case {
        QString sheet, file, message;
    };
    // Positions count from 1 and this diagram has a single sheet, so both "0" and "2" are refused.
    const Case cases[] = {
        {"Nope", "x.png", "veldrin-run: no sheet Nope"},
        {"2", "x.png", "veldrin-run: no sheet 2"},
        {"0", "x.png", "veldrin-run: no sheet 0"},
        {"Main", "x.gif", "Unknown picture file extension (.gif)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(runner.ExportSheet(c.sheet, dir.filePath(c.file)));
        e.flush();
        // err is not cleared between cases, so only its last line belongs to the current one.
        EXPECT_EQ(err.trimmed().section('\n', -1), c.message);
        EXPECT_FALSE(QFile::exists(dir.filePath(c.file)));
    }
}

} // namespace
