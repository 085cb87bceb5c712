/*
 * Checks the prompter that stands in for the user in tests, answering questions from a queue of
 * prepared answers. A test loads answers through TestPrompter(), asks through Prompter(), which is
 * the same object, and then checks the result and the recorded question. Failures that the
 * prompter is meant to raise are caught with EXPECT_NONFATAL_FAILURE, so they don't fail the test
 * itself. Each loaded answer has to be used up or cleared by Verify() before the test ends,
 * because the listener verifies the queue once more.
 */
#include "TestPrompter.h"

#include <QGuiApplication>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The Text overloads turn button, bool and string results into QString, so one table can hold
// every kind of question.
QString Text(TMsgDlgBtn button) {
    return ButtonName(button);
}
QString Text(bool value) {
    return value ? "true" : "false";
}
QString Text(const QString& value) {
    return value;
}

// One question to the current prompter, its result written as text.
struct TAskCase {
    const char* name;
    // Looks up Prompter() when it is called, not when the table is built: the table is set up
    // before main(), when no test has installed its prompter yet.
    std::function<QString()> ask;
    // What a cancelled dialog gives back: the opening value for input and memo, empty text for
    // list and file, false for print and font, and for a message box its Cancel button or, without
    // one, No.
    QString cancelResult;
};

const TAskCase kAskCases[] = {
    {"confirmation",
     [] {
         return Text(
             Prompter().MessageDlg("Do you want to save this logic?", mtConfirmation, mbYesNo));
     },
     "mbNo"},
    {"delete sheet",
     [] {
         return Text(
             Prompter().MessageDlg("OK to delete sheet Main", mtConfirmation, mbYesNoCancel));
     },
     "mbCancel"},
    {"input", [] { return Text(Prompter().InputBox("Width Editor", "Enter new width", "120")); },
     "120"},
    {"list",
     [] {
         return Text(Prompter().SelectFromList("Source", "Pick", {"LogicSource3"}, "LogicSource3"));
     },
     ""},
    {"memo",
     [] {
         return Text(
             Prompter().EditMemoText({100, 40}, "LogicMemo7", "Enter description:", "Pump A"));
     },
     "Pump A"},
    {"open", [] { return Text(Prompter().OpenFileName({})); }, ""},
    {"print",
     [] {
         TPrintOptions options;
         return Text(Prompter().PrintDialog(options));
     },
     "false"},
    {"font",
     [] {
         QFont font;
         return Text(Prompter().FontDialog(font));
     },
     "false"},
};

TEST(ScriptedPrompter, IsThePrompterOfEveryTest) {
    EXPECT_EQ(&Prompter(), &TestPrompter());
}

TEST(ScriptedPrompter, FailsTheTestOnAnUnexpectedQuestionAndCancelsIt) {
    for (const TAskCase& c : kAskCases) {
        SCOPED_TRACE(c.name);
        QString result;
        // The macro runs the question in this function, so it can assign to the local result while
        // the failure is caught and compared with the text.
        EXPECT_NONFATAL_FAILURE(result = c.ask(), "Unexpected");
        EXPECT_EQ(result, c.cancelResult);
    }
    // Questions without an answer are recorded as well, one for each case.
    EXPECT_EQ(TestPrompter().Questions().size(), std::size(kAskCases));
}

TEST(ScriptedPrompter, FailsOnAQuestionOfAnotherKindAndKeepsTheAnswer) {
    TestPrompter().ExpectInput("250");
    // Starts with a value other than the expected mbNo, so the check below proves that the call
    // returned it.
    TMsgDlgBtn button = mbYes;
    EXPECT_NONFATAL_FAILURE(
        button = Prompter().MessageDlg("Do you want to save this logic?", mtConfirmation, mbYesNo),
        "Expected a input dialog but got message box \"Confirm\": Do you want to save this logic?");
    EXPECT_EQ(button, mbNo);
    // The refused answer stayed in the queue, and the first question of its own kind takes it.
    EXPECT_EQ(Prompter().InputBox("Width Editor", "Enter new width", "120"), "250");
}

TEST(ScriptedPrompter, FailsOnAButtonTheBoxDoesNotHave) {
    TestPrompter().ExpectMessage(mbOK);
    TMsgDlgBtn button = mbOK;
    EXPECT_NONFATAL_FAILURE(
        button = Prompter().MessageDlg("Here be dragons...", mtWarning, mbCancel | mbIgnore),
        "mbOK is not a button of message box \"Warning\"");
    // The box offers Cancel and Ignore only, so the loaded mbOK is refused and the box counts as
    // cancelled.
    EXPECT_EQ(button, mbCancel);
}

TEST(ScriptedPrompter, FailsOnAnAnswerNoQuestionTook) {
    TestPrompter().ExpectSaveFile("/tmp/a.txt");
    EXPECT_NONFATAL_FAILURE(TestPrompter().Verify(), "No save dialog was shown");
    // Verify() empties the queue after reporting, so the listener's own call at the end of the
    // test finds nothing left.
    EXPECT_EQ(TestPrompter().PendingAnswers(), 0);
}

TEST(ScriptedPrompter, KeepsFailuresWhenNoHandlerIsSet) {
    // A separate prompter, asked directly and given no failure handler: its messages collect in
    // Failures() and don't reach the test result.
    TScriptedPrompter prompter;
    EXPECT_EQ(prompter.InputBox("Hint Editor", "Enter new hint for LogicAnd5", "old"), "old");
    EXPECT_EQ(prompter.Failures(),
              QStringList{"Unexpected input dialog \"Hint Editor\": Enter new hint for LogicAnd5"});
}

TEST(ScriptedPrompter, RecordsWhatTheUserSees) {
    // The caption of boxes that have neither a caption nor a type with a title of its own. It is
    // global to the process and therefore reset at the end of the test.
    QGuiApplication::setApplicationDisplayName("Veldrin");
    struct TCaptionCase {
        TMsgDlgType type;
        QString caption;
        QString expected;
    };
    // An empty caption is replaced by the title of the type, while a given one wins, as in the
    // last row.
    const TCaptionCase cases[] = {
        {mtConfirmation, {}, "Confirm"}, {mtWarning, {}, "Warning"},
        {mtError, {}, "Error"},          {mtInformation, {}, "Information"},
        {mtCustom, {}, "Veldrin"},       {mtConfirmation, "Scrivet", "Scrivet"},
    };
    for (const TCaptionCase& c : cases) {
        TestPrompter().ExpectMessage(mbYes);
        EXPECT_EQ(
            Prompter().MessageDlg("Save changes to Untitled?", c.type, mbYesNoCancel, c.caption),
            mbYes);
        const TQuestion& box = TestPrompter().LastQuestion();
        EXPECT_EQ(box.caption, c.expected);
        EXPECT_EQ(box.prompt, "Save changes to Untitled?");
        EXPECT_EQ(box.type, c.type);
        EXPECT_EQ(box.buttons, mbYesNoCancel);
    }

    TestPrompter().ExpectMessage(mbOK);
    Prompter().ShowMessage("LogicCounter not restored.");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Veldrin");
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtCustom);

    TestPrompter().ExpectListSelect("LogicSource9");
    Prompter().SelectFromList("Select Source", "Choose a source", {"LogicSource3", "LogicSource9"},
                              "LogicSource3");
    const TQuestion& list = TestPrompter().LastQuestion();
    EXPECT_EQ(list.kind, TQuestionKind::ListSelect);
    EXPECT_EQ(list.caption, "Select Source");
    EXPECT_EQ(list.prompt, "Choose a source");
    // Holds the entry the dialog opened with, not the answer, which was LogicSource9.
    EXPECT_EQ(list.text, "LogicSource3");
    EXPECT_EQ(list.items, (QStringList{"LogicSource3", "LogicSource9"}));

    TestPrompter().ExpectOpenFile("/data/pump.txt");
    TFileDialogOptions open;
    open.filter = "Logic Text Files (*.txt)|*.txt";
    open.folder = "/data";
    open.defaultExt = "txt";
    EXPECT_EQ(Prompter().OpenFileName(open), "/data/pump.txt");
    EXPECT_EQ(TestPrompter().LastQuestion().kind, TQuestionKind::OpenFile);
    EXPECT_EQ(TestPrompter().LastQuestion().file.filter, open.filter);
    EXPECT_EQ(TestPrompter().LastQuestion().file.folder, "/data");
    QGuiApplication::setApplicationDisplayName({});
}

TEST(ScriptedPrompter, AnswersFollowTheRulesOfEachDialog) {
    const QSize size(100, 40);
    // An empty memo answer passes through the same rule as in the dialog and becomes the
    // placeholder, while Cancel returns the opening text.
    TestPrompter().ExpectMemo("");
    EXPECT_EQ(Prompter().EditMemoText(size, "LogicMemo7", "Enter description:", "Pump A"),
              "Edit description...");
    TestPrompter().ExpectCancel(TQuestionKind::Memo);
    EXPECT_EQ(Prompter().EditMemoText(size, "LogicMemo7", "Enter description:", "Pump A"),
              "Pump A");
    TestPrompter().ExpectInput("");
    // Unlike the memo, an input line may be answered with empty text.
    EXPECT_EQ(Prompter().InputBox("Hint Editor", "Enter new hint for LogicAnd5", "old"), "");
    TestPrompter().ExpectListSelect("typed");
    // An answer need not be in the list, just as a user may type into the combo box.
    EXPECT_EQ(Prompter().SelectFromList("Source", "Pick", {"LogicSource3"}, ""), "typed");
    TestPrompter().ExpectCancel(TQuestionKind::SaveFile);
    EXPECT_EQ(Prompter().SaveFileName({}), "");

    TestPrompter().ExpectPrint(prPageNums, 2, 3);
    TPrintOptions print;
    print.offerPageRange = true;
    print.minPage = 1;
    print.maxPage = 4;
    print.fromPage = 1;
    print.toPage = 4;
    // The answer is written into the caller's options: the range becomes pages 2 to 3, inside the
    // offered 1 to 4.
    EXPECT_TRUE(Prompter().PrintDialog(print));
    EXPECT_EQ(print.range, prPageNums);
    EXPECT_EQ(print.fromPage, 2);
    EXPECT_EQ(print.toPage, 3);
    EXPECT_EQ(TestPrompter().LastQuestion().print.maxPage, 4);

    TestPrompter().ExpectColor(Qt::red);
    QColor color = Qt::black;
    EXPECT_TRUE(Prompter().ColorDialog(color));
    EXPECT_EQ(color, QColor(Qt::red));
}

} // namespace
