/*
 * Drives the "Change Delay Time" menu item of a delay with scripted answers and checks the
 * resulting interval, the dialogs shown and the caption. Answers are queued on the shared
 * TestPrompter before the menu item runs; the questions it recorded are read afterwards.
 */
#include "TestPrompter.h"
#include "UnaryKinds.h"

namespace {

struct TEditorCase {
    const char* text;    // what the user types
    uint32_t interval;   // the interval afterwards
    const char* message; // the box shown, or nothing
};

TEST(DelayEditor, AnswersAreQuantisedToTenthsClampedOrRejected) {
    // Intervals are in milliseconds. Zero and negative answers end at 100, the smallest step.
    // "1e9" seconds would be 1e12 milliseconds, more than a uint32_t holds, so it is refused and
    // 3000 stays.
    const TEditorCase cases[] = {
        {"2.5", 2500, nullptr},
        {"0.25", 200, nullptr}, // 2.5 tenths round to the even 2
        {"0.35", 300, nullptr},
        {"0.05", 100, nullptr},
        {"0", 100, nullptr},
        {"-3", 100, nullptr},
        {"1e3", 1000000, nullptr},
        {" 4 ", 4000, nullptr},
        {"abc", 3000, "EMathError: Invalid number\rabc is not a good delay"},
        {"", 3000, "EMathError: Invalid number\r is not a good delay"},
        {"1e9", 3000, "ERangeError: Range check error\r1e9 is not a good delay"},
        {"-1e9", 3000, "ERangeError: Range check error\r-1e9 is not a good delay"},
        {"1e40", 3000, "ERangeError: Range check error\r1e40 is not a good delay"},
        {"inf", 3000, "EMathError: Invalid number\rinf is not a good delay"},
    };
    for (const TEditorCase& c : cases) {
        SCOPED_TRACE(c.text);
        TUnarySheet s;
        auto* delay = s.Add<TLogicDelay>();
        delay->SetName("Delay7");
        // The prompter outlives a single case; without clearing, at(0) and the count below would
        // see earlier questions.
        TestPrompter().ClearQuestions();
        TestPrompter().ExpectInput(c.text);
        if (c.message) TestPrompter().ExpectMessage(mbOK);

        RunMenuItem(delay, "Change Delay Time");

        const TQuestion& editor = TestPrompter().Questions().at(0);
        EXPECT_EQ(editor.caption, "Delay Timer Editor");
        EXPECT_EQ(editor.prompt, "Enter the interval for Delay7 (in seconds > 0):");
        EXPECT_EQ(editor.text, "3.0");
        if (c.message) {
            EXPECT_EQ(TestPrompter().LastQuestion().prompt, c.message);
        }
        // A refused answer adds the message box to the input question, hence two.
        EXPECT_EQ(TestPrompter().Questions().size(), c.message ? 2u : 1u);
        EXPECT_EQ(delay->Interval(), c.interval);
    }
}

TEST(DelayEditor, CancelKeepsTheIntervalAndTheCaptionShowsTheNewOne) {
    TUnarySheet s;
    auto* delay = s.Add<TLogicDelay>();
    TestPrompter().ExpectCancel(TQuestionKind::Input);
    RunMenuItem(delay, "Change Delay Time");
    EXPECT_EQ(delay->Interval(), 3000u);

    // 123.4 tenths round to 123, giving 12300 milliseconds.
    TestPrompter().ExpectInput("12.34");
    RunMenuItem(delay, "Change Delay Time");
    EXPECT_EQ(delay->Interval(), 12300u);
    EXPECT_EQ(delay->Caption(), "TOF 12.3");

    TestPrompter().ExpectInput("1");
    RunMenuItem(delay, "Change Delay Time");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "12.3");
}

} // namespace
