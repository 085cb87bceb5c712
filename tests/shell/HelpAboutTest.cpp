/*
 * Tests the help window and the About box by driving real widgets and reading back what they show.
 * Help tests that save or need a missing file hand the window a temporary folder, while the first
 * leaves the folder out and so reads the file beside the program. An error box is answered through
 * TestPrompter, with the answer queued before the click that raises the box. The About test goes
 * through the main form's actions and closes the modal box from a timer.
 */
#include "DiagramClasses.h"
#include "TAboutBox.h"
#include "THelpText.h"
#include "TLogicForm.h"
#include "TestPrompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The help file the build puts beside the program, read as rich text: headings and bold terms
// keep their weight, lists their bullets.
TEST(HelpText, ShowsTheHelpFileBesideTheProgram) {
    THelpText help;
    EXPECT_EQ(help.windowTitle(), "Veldrin Executive Help");
    EXPECT_EQ(help.HelpFilePath(),
              QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/VeldrinHelpFile.rtf"));
    QTextDocument* text = help.RichEdit1->document();
    ASSERT_TRUE(text->toPlainText().startsWith("Veldrin Executive Help")) << text->toPlainText().left(80).toStdString();
    EXPECT_TRUE(text->toPlainText().contains("Design mode and Run mode"));
    EXPECT_TRUE(text->toPlainText().contains("veldrin-run"));
    bool bold = false, bullets = false;
    // textList() gives null for a block outside a list, so one list item sets bullets. Weight
    // belongs to the fragments within a block, hence the inner loop.
    for (QTextBlock b = text->begin(); b != text->end(); b = b.next()) {
        bullets = bullets || b.textList();
        for (auto it = b.begin(); !it.atEnd(); ++it)
            bold = bold || it.fragment().charFormat().fontWeight() >= QFont::Bold;
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(bullets);
}

TEST(HelpText, SaysSoWhenTheFileIsMissing) {
    QTemporaryDir dir;
    THelpText help(nullptr, dir.path());
    EXPECT_EQ(help.RichEdit1->toPlainText(), "Help file \"VeldrinHelpFile.rtf\" was not found.");
}

// Typed text saved with a real click on "Save" is what the next start shows, formatting and all.
TEST(HelpText, EditedAndSavedTextIsWhatTheNextStartShows) {
    QTemporaryDir dir;
    {
        // The inner block destroys this window before the second one opens, so the second has to
        // get its text from the saved file.
        THelpText help(nullptr, dir.path());
        help.show();
        // The folder is empty, so the editor starts with the "not found" message. With it
        // selected, the first typed key replaces it instead of adding to it.
        help.RichEdit1->selectAll();
        QTest::keyClicks(help.RichEdit1, "Pumps\tstart ");
        help.RichEdit1->setFontWeight(QFont::Bold);
        QTest::keyClicks(help.RichEdit1, "first");
        QTest::mouseClick(help.btnSave, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(dir.filePath("VeldrinHelpFile.rtf")));
    }
    THelpText again(nullptr, dir.path());
    EXPECT_EQ(again.RichEdit1->toPlainText(), "Pumps\tstart first");
    QTextCursor cursor(again.RichEdit1->document());
    // At the end of the document the cursor reports the format of the character before it, the
    // last letter of "first", which is the part typed in bold.
    cursor.movePosition(QTextCursor::End);
    EXPECT_GE(cursor.charFormat().fontWeight(), QFont::Bold);
}

// A save that cannot create the file reports it in the error box and keeps the text.
TEST(HelpText, AFailedSaveReportsAndKeepsTheText) {
    QTemporaryDir dir;
    const QString gone = dir.filePath("removed");
    ASSERT_TRUE(QDir().mkdir(gone));
    THelpText help(nullptr, gone);
    // The folder has to vanish after the window is built and before the save, so that creating the
    // file in it fails.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    help.RichEdit1->setPlainText("Unsaved notes");
    TestPrompter().ExpectMessage(mbOK);
    help.btnSave->click();
    EXPECT_TRUE(TestPrompter().LastQuestion().prompt.startsWith("Cannot create file \"" + help.HelpFilePath()))
        << TestPrompter().LastQuestion().prompt.toStdString();
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtError);
    EXPECT_EQ(help.RichEdit1->toPlainText(), "Unsaved notes");
}

TEST(HelpText, ButtonsKeepToTheLowerRightAsTheWindowGrows) {
    QTemporaryDir dir;
    THelpText help(nullptr, dir.path());
    help.show();
    const QRect save = help.btnSave->geometry(), close = help.BitBtn1->geometry();
    const QSize text = help.RichEdit1->size();
    // The buttons move by the full growth of 100 and 50 and keep their size, while the editor
    // takes up that growth itself.
    help.resize(help.size() + QSize(100, 50));
    EXPECT_EQ(help.btnSave->geometry(), save.translated(100, 50));
    EXPECT_EQ(help.BitBtn1->geometry(), close.translated(100, 50));
    EXPECT_EQ(help.RichEdit1->size(), text + QSize(100, 50));
    QTest::mouseClick(help.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(help.isHidden());
}

// The main window fills in the version and the date when it is first shown, and shows the
// About box modally and the help window beside it.
TEST(AboutBox, VersionAndDateOnceTheMainWindowIsShown) {
    RegisterDiagramClasses();
    TLogicForm form;
    TAboutBox about(&form);
    QTemporaryDir dir;
    THelpText help(&form, dir.path());
    form.AboutBox = &about;
    form.HelpText = &help;
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.ProductName->text(), "Veldrin Executive");
    EXPECT_EQ(about.Version->text(), "Version");
    EXPECT_EQ(about.VersDate->text(), "Date");
    EXPECT_EQ(about.Comments->text(), "Freeware for building and executing veldrin diagrams");
    EXPECT_TRUE(about.OKButton->isDefault());

    form.show();
    EXPECT_EQ(about.Version->text(), "Version: 2.28");
    EXPECT_EQ(about.VersDate->text(), "Date: 12 Jul 2005");

    bool wasModal = false;
    // The trigger below does not return until the modal box closes. The timer fires inside the
    // box's own event loop, so it must be set first or nothing would click OK.
    QTimer::singleShot(0, &about, [&] {
        wasModal = about.isVisible() && about.isModal();
        QTest::mouseClick(about.OKButton, Qt::LeftButton);
    });
    form.Action("HelpAbout")->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(about.isVisible());

    form.Action("FileLogicMode")->trigger(); // both stay available in Run mode
    form.Action("HelpShow")->trigger();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
}

} // namespace
