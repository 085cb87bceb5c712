/*
 * Runs the value editors against a scripted prompter. Each test queues the answer first, calls the
 * editor, then compares the returned value and, in places, the question the prompter recorded. The
 * fixture supplies a fresh named panel for every test, and the value passed in stands for the old
 * one, so getting it back means the answer was refused or cancelled.
 */
#include "TPanel.h"
#include "ValueEditors.h"
#include "TestPrompter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Editors : ::testing::Test {
    // The name and size come back in the checks: the name inside the width prompt, 150 by 50 as
    // the controlSize of the memo question.
    std::unique_ptr<TPanel, TComponentDeleter> panel{[] {
        auto* p = new TPanel;
        p->SetName("LogicDescription9");
        p->SetBounds(50, 50, 150, 50);
        return p;
    }()};
};

TEST_F(Editors, IntegerEditorsKeepTheOldValueForAnythingButAnInteger) {
    struct Case {
        const char* answer; // nullptr: Cancel
        int result;
    };
    // The old width is 150, so that result means the answer was refused: "2.5" is not rounded and
    // 99999999999 does not fit a 32-bit int, while the leading blanks of "  12" are accepted.
    const Case cases[] = {{"-20", -20}, {"7", 7},  {"0", 0},      {"abc", 150}, {"", 150},
                          {"2.5", 150}, {nullptr, 150}, {"99999999999", 150}, {"  12", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "Cancel");
        if (c.answer) TestPrompter().ExpectInput(c.answer);
        else TestPrompter().ExpectCancel(TQuestionKind::Input);
        EXPECT_EQ(EditWidth(panel.get(), 150), c.result);
        EXPECT_EQ(TestPrompter().LastQuestion().caption, "Width Editor");
        EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Enter new width for LogicDescription9");
        EXPECT_EQ(TestPrompter().LastQuestion().text, "150");
    }
    TestPrompter().ExpectInput("3.5");
    EXPECT_EQ(EditPriority(panel.get(), -1), -1);
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Priority Editor");
}

TEST_F(Editors, NoObjectMeansNoQuestion) {
    EXPECT_EQ(EditWidth(nullptr, 40), 40);
    EXPECT_EQ(EditPriority(nullptr, 3), 3);
    EXPECT_EQ(EditHint(nullptr, "h"), "h");
    EXPECT_EQ(EditDescription(nullptr, "d"), "d");
    // Nothing was scripted above, so the editors must return the old value before they reach the
    // prompter.
    EXPECT_TRUE(TestPrompter().Questions().empty());
}

TEST_F(Editors, TextEditorsReturnWhatIsTypedOrTheOldTextOnCancel) {
    // Empty text is a real answer here and replaces "old", whereas the integer editors refuse it.
    TestPrompter().ExpectInput("");
    EXPECT_EQ(EditHint(panel.get(), "old"), "");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Hint Editor");
    TestPrompter().ExpectCancel(TQuestionKind::Input);
    EXPECT_EQ(EditDescription(panel.get(), "old"), "old");

    // An empty memo comes back as the placeholder text, not as an empty string.
    TestPrompter().ExpectMemo("");
    EXPECT_EQ(EditMemoText(panel.get(), panel->Name(), "Enter description:", "Logic description"),
              "Edit description...");
    EXPECT_EQ(TestPrompter().LastQuestion().controlSize, QSize(150, 50));

    // Cancelling the list gives an empty string, not the "A - B" passed in, so callers can't read
    // the result as the old value.
    TestPrompter().ExpectCancel(TQuestionKind::ListSelect);
    EXPECT_EQ(SelectFromList("Connect", "Pick", {"A - B"}, "A - B"), "");
}

} // namespace
