/*
 * Runs the sheet export command of a real window and checks the picture files it leaves on disk.
 * Each test starts with a shown form holding one newly placed switch and an empty temporary
 * folder. The answers to the dialogs are queued first, then the command is triggered, and the
 * written file is read back as an image, as XML or through the PDF helpers. Failed and cancelled
 * exports are checked by the folder staying empty.
 */
#include "DiagramClasses.h"
#include "PdfPages.h"
#include "SheetExport.h"
#include "TLogicForm.h"
#include "TLogicTitle.h"
#include "TPanel.h"
#include "TestPrompter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ExportSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
        form->Action("LogicAddInput")->trigger();
    }
    // Exports through the command, as the user chooses path in the save dialog.
    void Export(const QString& path, const QString& error = {}) {
        // Answers are queued before the trigger because the dialogs are answered while the command
        // runs: first the path, then, if an error is expected, OK for its message.
        TestPrompter().ExpectSaveFile(path);
        if (!error.isEmpty()) TestPrompter().ExpectMessage(mbOK);
        form->Action("FileExport")->trigger();
        if (!error.isEmpty()) {
            EXPECT_EQ(TestPrompter().LastQuestion().prompt, error);
        }
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the form, so the folder is removed only after the form is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
};

TEST_F(ExportSheet, TheCommandFollowsPrintInTheFileMenuAndWorksInBothModes) {
    QStringList captions;
    for (QAction* a : form->MainMenu(0)->actions()) captions << a->text();
    // indexOf gives -1 for a missing caption, so a menu lacking both items fails too: -1 is not 0.
    EXPECT_EQ(captions.indexOf("E&xport sheet..."), captions.indexOf("&Print...") + 1);
    EXPECT_TRUE(form->Action("FileExport")->isEnabled());
    form->FileLogicModeExecute();
    EXPECT_TRUE(form->Action("FileExport")->isEnabled());
    EXPECT_FALSE(form->Action("FilePrint")->isEnabled());
    EXPECT_FALSE(form->Action("SheetResize")->isEnabled());
    Export(dir.filePath("run.png"));
    EXPECT_FALSE(QImage(dir.filePath("run.png")).isNull());
}

TEST_F(ExportSheet, PngHoldsTheWholePanelInItsColours) {
    form->CurrentLogicPanel->SetBounds(0, 0, 1300, 1000);
    const QString path = dir.filePath("sheet.png");
    Export(path);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1300, 1000));
    // The new switch and its line are False: red shows, lime does not.
    int red = 0, lime = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so an opaque red 0xFFFF0000 compares equal to
            // 0xFF0000.
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            red += p == 0xFF0000;
            lime += p == 0x00FF00;
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(lime, 0);
    EXPECT_EQ(image.pixel(1290, 990) & 0xFFFFFF, 0xFFFFFFu); // near the far corner, out of view
}

TEST_F(ExportSheet, SvgParsesAndHoldsTheCaptionsAsText) {
    const QString path = dir.filePath("sheet.svg");
    Export(path);
    // A file that could not be read arrives as an empty array, which the reader reports as a
    // premature end, so hasError also catches a missing export.
    QXmlStreamReader xml(Read(path));
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(texts.contains("New Veldrin Diagram")) << texts.join("|").toStdString();
}

TEST_F(ExportSheet, PdfIsOnePageOfThePanelsSize) {
    const QString path = dir.filePath("sheet.pdf");
    Export(path);
    EXPECT_EQ(PdfPageCount(path), 1);
    // PDF units are 1/72 inch: 2500 * 72 / 96 = 1875 and 1900 * 72 / 96 = 1425.
    EXPECT_EQ(PdfMediaBox(path), "/MediaBox [0 0 1875.000000 1425.000000]"); // 2500 x 1900 at 96 dpi
}

TEST_F(ExportSheet, FailuresShowTheSystemsTextAndLeaveNoFile) {
    const QString missingFolder = dir.filePath("missing/sheet.png");
    Export(missingFolder, "Cannot create file \"" + missingFolder + "\". No such file or directory");
    EXPECT_FALSE(QFile::exists(missingFolder));
    const QString bitmap = dir.filePath("sheet.bmp");
    Export(bitmap, "Unknown picture file extension (.bmp)");
    EXPECT_FALSE(QFile::exists(bitmap));
    // Counts files of any name, so a leftover under another name in this folder fails as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(ExportSheet, CancellingTheSaveDialogWritesNothing) {
    TestPrompter().ExpectCancel(TQuestionKind::SaveFile);
    form->Action("FileExport")->trigger();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

} // namespace
