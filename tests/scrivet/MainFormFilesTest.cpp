// New, Open, Save, Save As, Print, Exit, drops and the command line.
#include "MainFormFixture.h"

#include "CommandRunner.h"
#include "TestPrompter.h"

#include <QDir>
#include <QLabel>

#include <QApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinterInfo>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <functional>

namespace {

// Plays a whole drag and drop as two synchronous events. Qt sends a drop only to a target that has
// accepted the drag, so the enter event goes first and must be accepted. Both events merely point
// to data, which can live on the stack because sendEvent returns after the handler has finished.
void Drop(TMainForm& form, QWidget* target, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    // Acceptance is expected even when the user then cancels or the file is missing; the callers
    // check what became of the document.
    EXPECT_TRUE(drop.isAccepted());
}

TEST_F(MainFormTest, StartsUntitledAndUnmodified) {
    EXPECT_EQ(form->DocumentName, "Untitled");
    EXPECT_EQ(form->windowTitle(), "Untitled - Scrivet");
    // Line and column count from 1, so an empty document starts at 1, 1.
    EXPECT_EQ(form->StatusPanels[0]->text(), "Line:   1   Col:   1");
    EXPECT_EQ(form->StatusPanels[1]->text(), "");
    Type("x");
    EXPECT_EQ(form->StatusPanels[1]->text(), "Modified");
}

TEST_F(MainFormTest, NewDiscardsChangesWithoutAQuestion) {
    Type("unsaved");
    // The shortcut goes to the window, not to the editor, so the menu command is tested along with
    // its key.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(TestPrompter().Questions().empty());
    EXPECT_TRUE(form->Editor->document()->isEmpty());
    EXPECT_EQ(form->windowTitle(), "Untitled - Scrivet");
    EXPECT_EQ(form->StatusPanels[1]->text(), "");
}

// Open, Exit and a drop each ask about a modified document; Cancel abandons them.
struct TAskingCommand {
    // Serves twice: as the suffix of the test's name, which googletest limits to letters, digits
    // and underscores, and as the key by which the test body tells the commands apart.
    const char* name;
    // Only Drop uses other. Open gets its file from the scripted dialog, and Exit needs none.
    std::function<void(MainFormTest&, TMainForm&, const QString& other)> run;
};

// Takes the window and folder from the fixture and one command per run from GetParam().
class AskingCommandTest : public MainFormTest,
                          public testing::WithParamInterface<TAskingCommand> {};

TEST_P(AskingCommandTest, AsksAboutUnsavedChangesAndCancelStopsIt) {
    const QString other = WriteFile("other.txt", "other text");
    Type("unsaved");
    // Answers are queued before the command runs, because the question comes up and is answered
    // inside run.
    TestPrompter().ExpectCancel(TQuestionKind::Message);
    GetParam().run(*this, *form, other);
    EXPECT_EQ(LastPrompt(), "Save changes to Untitled?");
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtConfirmation);
    EXPECT_EQ(TestPrompter().LastQuestion().buttons, mbYesNoCancel);
    // For Open this also shows that the file dialog is not reached after Cancel.
    EXPECT_EQ(TestPrompter().Questions().size(), 1u) << "Cancel asks nothing more";
    EXPECT_EQ(form->Editor->toPlainText(), "unsaved");
    EXPECT_TRUE(form->isVisible());

    // No goes on and discards.
    TestPrompter().ExpectMessage(mbNo);
    // Open asks a second question, for the file, once the first is answered. A drop brings its
    // path along.
    if (std::string(GetParam().name) == "Open") TestPrompter().ExpectOpenFile(other);
    GetParam().run(*this, *form, other);
    // Exit closes the window but does not destroy it: the fixture still owns the form, so
    // isVisible may be called. The other two commands replace the text.
    if (std::string(GetParam().name) == "Exit")
        EXPECT_FALSE(form->isVisible());
    else
        EXPECT_EQ(form->Editor->toPlainText(), "other text");
}

INSTANTIATE_TEST_SUITE_P(
    MainForm, AskingCommandTest,
    testing::Values(TAskingCommand{"Open",
                                   [](MainFormTest&, TMainForm& form, const QString&) {
                                       QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
                                   }},
                    TAskingCommand{"Exit",
                                   [](MainFormTest&, TMainForm& form, const QString&) {
                                       QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
                                   }},
                    TAskingCommand{"Drop",
                                   [](MainFormTest&, TMainForm& form, const QString& other) {
                                       // Dropped on the editor's viewport, the widget that
                                       // receives drops over a text edit, so the form's handling
                                       // has to win over the editor's own. Other tests drop on the
                                       // form itself.
                                       Drop(form, form.Editor->viewport(), {other});
                                   }}),
    [](const testing::TestParamInfo<TAskingCommand>& info) { return info.param.name; });

TEST_F(MainFormTest, YesSavesFirstAndACancelledSaveKeepsTheDocument) {
    Type("keep me");
    TestPrompter().ExpectMessage(mbYes);
    // The document has no name yet, so Yes leads on to the file dialog. Cancelling there must stop
    // the exit as well.
    TestPrompter().ExpectCancel(TQuestionKind::SaveFile);
    form->FileExitCmd->trigger();
    EXPECT_TRUE(form->isVisible()) << "closing now would lose the text";

    // PathOf only builds the name. As no such file exists, no overwrite question has to be queued.
    const QString path = PathOf("kept.rtf");
    TestPrompter().ExpectMessage(mbYes);
    TestPrompter().ExpectSaveFile(path);
    form->FileExitCmd->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ReadFile(path).startsWith("{\\rtf"));
    EXPECT_TRUE(ReadFile(path).contains("keep me"));
}

TEST_F(MainFormTest, SaveAsWritesRichTextUnderTheNameExactlyAsTyped) {
    // An upper-case extension, none at all, and a double one: the name must come through
    // unchanged, and the content is rich text each time, even for notes.TXT.
    for (const char* typed : {"notes.TXT", "notes", "letter.rtf.bak"}) {
        // Drops the name and text of the previous round without a question, so the one queued
        // answer goes to the file dialog.
        form->FileNew();
        Type("text");
        const QString path = PathOf(typed);
        TestPrompter().ExpectSaveFile(path);
        form->FileSaveAsCmd->trigger();
        const TQuestion& question = TestPrompter().LastQuestion();
        EXPECT_EQ(question.file.filter, "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT");
        EXPECT_EQ(question.file.defaultExt, "");
        EXPECT_EQ(question.file.folder, QCoreApplication::applicationDirPath());
        EXPECT_TRUE(ReadFile(path).startsWith("{\\rtf1")) << typed;
        EXPECT_EQ(form->DocumentName, path);
        EXPECT_EQ(form->windowTitle(), QString(typed) + " - Scrivet");
        EXPECT_EQ(form->StatusPanels[1]->text(), "");
        // The comparison respects case, so notes.txt would not count as notes.TXT.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).count(typed), 1);
    }
    // Three names give exactly three files: no copy with an added extension and no temporary file
    // is left over.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(MainFormTest, SaveAsOverAnExistingFileAsksFirst) {
    const QString path = WriteFile("old.rtf", "old content");
    Type("new");
    // No and Cancel have the same effect here: the old file and the document's name both stay.
    for (const TMsgDlgBtn answer : {mbNo, mbCancel}) {
        TestPrompter().ExpectSaveFile(path);
        // The overwrite question follows the choice of file, so its answer is queued second.
        TestPrompter().ExpectMessage(answer);
        form->FileSaveAs();
        EXPECT_EQ(LastPrompt(), "OK to overwrite " + path);
        EXPECT_EQ(ReadFile(path), "old content");
        EXPECT_EQ(form->DocumentName, "Untitled");
    }
    TestPrompter().ExpectSaveFile(path);
    TestPrompter().ExpectMessage(mbYes);
    form->FileSaveAs();
    EXPECT_TRUE(ReadFile(path).contains("new"));
}

TEST_F(MainFormTest, SaveWritesTheDocumentsOwnFile) {
    // The content is plain words without an RTF header, and it is still loaded as text in spite of
    // the extension.
    const QString path = WriteFile("doc.rtf", "first");
    form->OpenDocument(path);
    // After opening, the caret stands at the start. Without End the typed text would go before
    // "first".
    QTest::keyClick(form->Editor, Qt::Key_End);
    Type(" second");
    EXPECT_EQ(form->StatusPanels[1]->text(), "Modified");
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(TestPrompter().Questions().empty());
    EXPECT_TRUE(ReadFile(path).contains("first second"));
    EXPECT_EQ(form->StatusPanels[1]->text(), "");
    EXPECT_FALSE(form->Editor->document()->isModified());
}

TEST_F(MainFormTest, AFailedSaveReportsItAndKeepsDocumentAndOldFile) {
    const QString path = WriteFile("doc.rtf", "first");
    form->OpenDocument(path);
    Type("changed ");
    // The folder is not created, so the file cannot be either.
    const QString target = PathOf("no-such-folder/doc.rtf");
    TestPrompter().ExpectSaveFile(target);
    TestPrompter().ExpectMessage(mbOK);
    form->FileSaveAsCmd->trigger();
    EXPECT_TRUE(LastPrompt().startsWith("Cannot create file \"")) << LastPrompt().toStdString();
    EXPECT_TRUE(LastPrompt().contains("no-such-folder")) << LastPrompt().toStdString();
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtError);
    // A failed Save As must not take over the new name: the document still belongs to doc.rtf and
    // still counts as modified.
    EXPECT_EQ(form->DocumentName, path);
    EXPECT_TRUE(form->Editor->document()->isModified());
    EXPECT_EQ(form->StatusPanels[1]->text(), "Modified");
    EXPECT_EQ(form->Editor->toPlainText(), "changed first");
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(MainFormTest, AFileThatCannotBeOpenedLeavesTheDocumentAlone) {
    Type("mine");
    // The first answer is for the save question, the second for the error message. Although No
    // gives up the text, it must survive, so the document may be replaced only after the file has
    // been opened.
    TestPrompter().ExpectMessage(mbNo);
    TestPrompter().ExpectMessage(mbOK);
    Drop(*form, form.get(), {PathOf("missing.rtf")});
    EXPECT_TRUE(LastPrompt().startsWith("Cannot open file \"")) << LastPrompt().toStdString();
    EXPECT_EQ(form->Editor->toPlainText(), "mine");
    EXPECT_EQ(form->DocumentName, "Untitled");
    EXPECT_EQ(form->StatusPanels[1]->text(), "Modified");
}

TEST_F(MainFormTest, OpenReadsRichAndPlainText) {
    form->OpenDocument(WriteFile("plain.txt", "line one\nline two"));
    EXPECT_EQ(form->Editor->toPlainText(), "line one\nline two");
    EXPECT_EQ(form->windowTitle(), "plain.txt - Scrivet");
    EXPECT_FALSE(form->Editor->isReadOnly());
    TestPrompter().ExpectOpenFile(WriteFile("styled.rtf", kBoldCentredBullet));
    // The document just opened is unmodified, so the file dialog is the only question.
    form->FileOpen();
    // The sample's bullet is a paragraph property and does not appear in the text.
    EXPECT_EQ(form->Editor->toPlainText(), "Plain\nBold");
    EXPECT_EQ(form->StatusPanels[1]->text(), "");
}

TEST_F(MainFormTest, DropTakesTheFirstFile) {
    const QString first = WriteFile("first.txt", "one");
    const QString second = WriteFile("second.txt", "two");
    Drop(*form, form.get(), {first, second});
    EXPECT_EQ(form->Editor->toPlainText(), "one");
    EXPECT_EQ(form->DocumentName, first);
    EXPECT_TRUE(TestPrompter().Questions().empty()) << "nothing to save";
}

TEST_F(MainFormTest, PrintsThroughThePrinterOrToAPdfBesideTheDocument) {
    // With a system printer the output would go there, and no PDF could be checked.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a system printer exists";
    const QString path = WriteFile("doc.rtf", "printed text");
    form->OpenDocument(path);
    TestPrompter().ExpectCancel(TQuestionKind::Print);
    form->FilePrintCmd->trigger();
    // Cancelling the print dialog must not leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(PathOf("doc.pdf")));
    TestPrompter().ExpectPrint();
    form->FilePrintCmd->trigger();
    // The PDF takes the document's name and folder: doc.rtf becomes doc.pdf. Files of this type
    // begin with %PDF.
    EXPECT_TRUE(ReadFile(PathOf("doc.pdf")).startsWith("%PDF"));
}

// ---- The command line ----

TEST(MainFormCommandLine, OpensAnExistingFileAndIgnoresAMissingOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("start.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("from the command line"), 21);
    // Closing writes out the buffered bytes, so the form finds the complete text.
    file.close();
    struct TCase {
        QString argument;
        QString text;
        QString name;
    };
    // The third case is a folder: its path exists but is no file, so it is ignored like the
    // missing one.
    for (const TCase& c : {TCase{path, "from the command line", path},
                           TCase{folder.filePath("missing.rtf"), "", "Untitled"},
                           TCase{folder.path(), "", "Untitled"}}) {
        TMainForm form;
        // Must be set before show, as the file is expected to be loaded when show returns. Only
        // the first argument counts.
        form.CommandLine = {c.argument, "ignored"};
        form.show();
        EXPECT_EQ(form.Editor->toPlainText(), c.text);
        EXPECT_EQ(form.DocumentName, c.name);
        EXPECT_FALSE(form.Editor->document()->isModified());
        // A missing file is passed over silently here, whereas dropping one brings up an error
        // message.
        EXPECT_TRUE(TestPrompter().Questions().empty());
    }
}

} // namespace
