/*
 * Checks that RunCommand keeps whatever a command throws from escaping: it shows the error in a
 * message box and returns false, while Abort ends the command silently. Guarded wraps a handler in
 * the same way for use with signals. The boxes go to a test prompter, which must be told of the
 * expected message before the command runs and records each question for the checks afterwards.
 */
#include "CommandRunner.h"
#include "EAbort.h"
#include "TPrompterScope.h"
#include "TestPrompter.h"

#include <QAction>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class CommandRunner : public testing::Test {
protected:
    // The display name belongs to the whole application and becomes the caption of the error box,
    // so TearDown clears it again for later tests.
    void SetUp() override { QGuiApplication::setApplicationDisplayName("Veldrin"); }
    void TearDown() override { QGuiApplication::setApplicationDisplayName({}); }
};

struct TErrorCase {
    const char* name;
    std::function<void()> command;
    QString message;
};

TEST_F(CommandRunner, ShowsTheErrorInTheDefaultErrorBoxAndCarriesOn) {
    // The last case throws an int, which carries no text, so a fixed message takes its place.
    const TErrorCase cases[] = {
        {"EError", [] { throw EError("Class TLogicFoo not found"); }, "Class TLogicFoo not found"},
        {"std::runtime_error", [] { throw std::runtime_error("Stream read error"); },
         "Stream read error"},
        {"UTF-8 text", [] { throw EError(QString::fromUtf8("Datei \u201eB\u00fcro\u201c fehlt")); },
         QString::fromUtf8("Datei \u201eB\u00fcro\u201c fehlt")},
        {"not a std::exception", [] { throw 42; }, kUnknownErrorText},
    };
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Questions pile up over the loop; without clearing them, the second case would find two
        // and fail the count of one.
        TestPrompter().ClearQuestions();
        TestPrompter().ExpectMessage(mbOK);
        EXPECT_FALSE(RunCommand(c.command));

        ASSERT_EQ(TestPrompter().Questions().size(), 1u);
        const TQuestion& box = TestPrompter().LastQuestion();
        EXPECT_EQ(box.kind, TQuestionKind::Message);
        EXPECT_EQ(box.type, mtError);
        EXPECT_EQ(box.buttons, TMsgDlgButtons(mbOK));
        EXPECT_EQ(box.caption, "Veldrin");
        EXPECT_EQ(box.prompt, c.message);

        // A failed command must leave nothing behind that stops the next one from running.
        int runs = 0;
        EXPECT_TRUE(RunCommand([&] { ++runs; }));
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(CommandRunner, StopsAtTheErrorWithoutFinishingTheCommand) {
    TestPrompter().ExpectMessage(mbOK);
    QStringList steps;
    RunCommand([&] {
        steps << "first";
        throw EError("A component named LogicLine6 already exists");
        steps << "second";
    });
    EXPECT_EQ(steps, QStringList{"first"});
}

TEST_F(CommandRunner, AbortStopsTheCommandWithoutABox) {
    EXPECT_FALSE(RunCommand([] { Abort(); }));
    EXPECT_TRUE(TestPrompter().Questions().empty());
}

TEST_F(CommandRunner, GuardedActionKeepsTheErrorInsideTheHandler) {
    QAction action;
    // Qt does not support exceptions thrown out of a slot, so the wrapper has to catch the error
    // before it reaches trigger().
    QObject::connect(&action, &QAction::triggered, Guarded([] {
        throw EError("There is no default printer currently selected");
    }));
    TestPrompter().ExpectMessage(mbOK);
    action.trigger();
    EXPECT_EQ(TestPrompter().LastQuestion().prompt,
              "There is no default printer currently selected");
}

// A prompter whose box itself fails: the runner must still not let anything escape.
class TFailingPrompter : public TPrompter {
protected:
    TAnswer Ask(const TQuestion&) override { throw std::runtime_error("no display"); }
};

TEST_F(CommandRunner, AFailingErrorBoxDoesNotEscape) {
    TFailingPrompter failing;
    // Declared after the prompter it refers to, so the scope ends first.
    TPrompterScope scope(failing);
    // Two errors arise here: the command's own, and the one Ask throws while the first is being
    // shown. The result is still a plain false.
    EXPECT_FALSE(RunCommand([] { throw EError("Invalid stream format"); }));
}

} // namespace
