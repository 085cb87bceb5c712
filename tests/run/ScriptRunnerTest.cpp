/*
 * Runs scripts against diagrams and checks the exit status, the printed results, the trace, the
 * VCD dump and the error messages. The Runner fixture builds a small circuit in a real form, wires
 * it by component name and writes it to a file. Its Run method then has RunScript load that file
 * into a new runner, so every run starts from the saved state, whatever an earlier script changed.
 * Status 0 means all expectations held, 1 that one failed, and 2 that the diagram or script could
 * not be used.
 */
#include "ScriptRun.h"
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
    // The stream buffers its text; without the flush err could still be empty here.
    e.flush();
    EXPECT_TRUE(err.startsWith("Error reading logic file: Cannot open file")) << err.toStdString();
}

} // namespace

#include "DiagramClasses.h"
#include "DiagramFile.h"
#include "TLogicForm.h"
#include "TPageControl.h"
#include "TPropertyText.h"
#include "TPropertyValues.h"

#include <QAction>
#include <QFile>

namespace {

// A start pushbutton latching a set-reset gate, a NOT reporting "stopped", an off-delay after it.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        ASSERT_TRUE(dir.isValid());
        TLogicForm form;
        form.show();
        // The order of these actions fixes the numbers in the component names that the wiring
        // below and all scripts use. Adding or moving an action renumbers what follows.
        for (const char* action : {"LogicAddPushBtn", "LogicAddSetReset", "LogicAddNot", "LogicAddDelay"})
            form.Action(action)->trigger();
        // LogicPB6 -> LogicLine6 -> set of LogicSetReset7 -> LogicLine8 -> LogicNot9 -> LogicLine10
        //   -> LogicDelay11 -> LogicLine12
        Wire(form, "LogicSetReset7", "LogicInputSource1", "LogicLine6");
        Wire(form, "LogicNot9", "LogicInputSource", "LogicLine8");
        Wire(form, "LogicDelay11", "LogicInputSource", "LogicLine10");
        diagram = dir.filePath("pump.txt");
        // The tests work from this file and not from the form, which is gone once SetUp returns.
        DiagramFile::Write(form.PageControl1, diagram);
    }
    // Connects an element's input to a line by setting the property through its class information,
    // so the property is named as text just as in a script. A wrong component or property name
    // fails here with that name, before the null pointer is used.
    static void Wire(TLogicForm& form, const char* element, const char* property, const char* line) {
        TComponent* e = form.PageControl1->FindComponent(element);
        ASSERT_NE(e, nullptr) << element;
        const TPropInfo* p = e->ClassInfo().FindProperty(property);
        ASSERT_NE(p, nullptr) << property;
        p->SetComp(e, form.PageControl1->FindComponent(line));
    }
    // Turns the option words into flags, runs the script on the saved diagram and keeps the output
    // in the members. Each call replaces the texts of the one before, so checks on out, err and
    // vcd always concern the latest run.
    int Run(const QString& script, QStringList options = {}) {
        const TScriptRun r =
            RunScript(diagram, script.split('\n'),
                      (options.contains("--trace") ? roTrace : 0) |
                          (options.contains("--vcd") ? roVcd : 0));
        out = r.out;
        err = r.err;
        vcd = r.vcd;
        return r.status;
    }
    QTemporaryDir dir;
    QString diagram, out, err, vcd;
};

TEST_F(Runner, ClicksSetsWaitsAndExpectations) {
    // Cutting the NOT's input makes its output 1, which starts the on-delay with its new interval
    // of 500: it is still 0 after 499 ms and turns 1 one millisecond later. The # inside the
    // quoted hint belongs to the text and does not start a comment.
    const int status = Run("# start the pump\n"
                           "expect LogicSetReset7 0\n"
                           "expect LogicNot9 1\n"
                           "click LogicPB6\n"
                           "expect LogicPB6 0      # a pushbutton is False again after the click\n"
                           "expect LogicSetReset7 1\n"
                           "expect LogicNot9 0\n"
                           "expect LogicLine10 0\n"
                           "expect LogicDelay11.DelayType dtOn\n"
                           "set LogicDelay11.Interval 500\n"
                           "expect LogicDelay11.Interval 500\n"
                           "set LogicNot9.Hint 'Pump #1 stopped'\n"
                           "expect LogicNot9.Hint 'Pump #1 stopped'\n"
                           "set LogicNot9.LogicInputSource nil\n"
                           "expect LogicNot9.LogicInputSource nil\n"
                           "expect LogicNot9 1\n"
                           "wait 499\n"
                           "expect LogicDelay11 0\n"
                           "wait 1\n"
                           "expect LogicDelay11 1\n"
                           "print LogicNot9\n"
                           "expect LogicNot9 0\n");
    // The last expectation is wrong on purpose. A failed expectation gives status 1, and the
    // script still runs to its end and prints the totals.
    EXPECT_EQ(status, 1) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains("ok 1 - line 2: expect LogicSetReset7 0\n"));
    EXPECT_TRUE(out.contains("LogicNot9 = 1\n"));
    // Two counts differ here: 14 is the number of the expectation, while 22 is the script line,
    // counted with comments and other commands.
    EXPECT_TRUE(out.contains("not ok 14 - line 22: expected 0, got 1\n")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("13 passed, 1 failed\n")) << out.toStdString();
}

TEST_F(Runner, TraceShowsTheDepthFirstOrderAndVcdTheChanges) {
    EXPECT_EQ(Run("click LogicPB6\nwait 5000\n", {"--trace", "--vcd"}), 0) << err.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 6) << out.toStdString();
    // The whole chain below the pushbutton runs before the pushbutton goes back to False.
    EXPECT_EQ(lines[0], "t=0 LogicPB6 0->1");
    EXPECT_EQ(lines[1], "t=0 LogicLine6 0->1");
    EXPECT_EQ(lines[2], "t=0 LogicSetReset7 0->1");
    EXPECT_TRUE(out.contains("t=0 LogicNot9 1->0"));
    EXPECT_TRUE(vcd.contains("$timescale 1ms $end"));
    EXPECT_TRUE(vcd.contains(" LogicSetReset7 $end"));
    // The pushbutton's pulse at time 0 shows as a rise and a fall, and the dump ends with the
    // last wait.
    QString pb;
    // A declaration reads "$var wire 1 CODE NAME $end", so field 3, counted from 0, is the short
    // code that stands for the pushbutton in the list of changes.
    for (const QString& line : vcd.split('\n'))
        if (line.endsWith(" LogicPB6 $end")) pb = line.section(' ', 3, 3);
    ASSERT_FALSE(pb.isEmpty()) << vcd.toStdString();
    // Cuts out the changes at time 0: the text after the $end that closes the initial values, up
    // to the next #. The newline put in front lets the very first change match the "\n1" pattern
    // as well.
    const QString atZero = "\n" + vcd.section("$dumpvars\n", 1).section("$end\n", 1).section('#', 0, 0);
    const int rise = int(atZero.indexOf("\n1" + pb + "\n"));
    EXPECT_GE(rise, 0) << vcd.toStdString();
    // The search starts at the rise, so a fall before it does not count, and a missing fall gives
    // -1, which fails too.
    EXPECT_GT(atZero.indexOf("\n0" + pb + "\n", rise), rise) << vcd.toStdString();
    EXPECT_TRUE(vcd.endsWith("\n#5000\n")) << vcd.toStdString();
}

// A diagram without its title loads, and the runner says so where the window shows a box.
TEST(ScriptRunner, WhatTheWindowShowsWhileLoadingGoesToStandardError) {
    RegisterDiagramClasses();
    QTemporaryDir dir;
    const QString diagram = dir.filePath("untitled.txt");
    {
        TLogicForm form;
        form.show();
        form.Action("LogicAddNot")->trigger();
        // Freed before the write, so the file has no LogicCounter. The loss is reported on the
        // error stream but the status stays 0, as the diagram is still usable.
        TComponent::Free(form.LogicCounter.data());
        DiagramFile::Write(form.PageControl1, diagram);
    }
    const TScriptRun r = RunScript(diagram, {"print LogicNot5"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "LogicCounter not restored.\n");
    EXPECT_TRUE(r.out.startsWith("LogicNot5 = ")) << r.out.toStdString();
}

TEST_F(Runner, ScriptErrorsNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"expect LogicNot9 1\nfrobnicate\n", "line 2: unknown command"},
        {"click NoSuchThing\n", "line 1: unknown name NoSuchThing"},
        {"set LogicDelay11.Interval 'soon'\n", "line 1: bad value 'soon'"},
        {"set LogicDelay11.Colour 5\n", "line 1: unknown property Colour"},
        {"click LogicNot9\n", "line 1: LogicNot9 is not an input switch"},
        {"print LogicDelay11.Colour\n", "line 1: unknown property Colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A script error gives 2, which keeps it apart from the 1 of a failed expectation.
        EXPECT_EQ(Run(c.script), 2);
        EXPECT_TRUE(err.startsWith(c.message)) << err.toStdString();
        EXPECT_FALSE(out.contains(" = ")) << out.toStdString(); // nothing half printed
    }
}

TEST_F(Runner, SaveWritesTheDiagramAsTheEditorDoes) {
    const QString copy = dir.filePath("after.txt");
    // The save comes after the click in the same script, so it writes a diagram that has already
    // been running.
    EXPECT_EQ(Run("click LogicPB6\nsave " + copy + "\n"), 0) << err.toStdString();
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("object PageControl1: TPageControl\r\n"));
    EXPECT_TRUE(QFile::exists(dir.filePath("SavedLogic.kdg")));
}

} // namespace
