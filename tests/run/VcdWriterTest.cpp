#include "TVcdWriter.h"

#include <gtest/gtest.h>

namespace {

// Every change shows, a pulse within one millisecond too (as a glitch), and the dump lasts to
// the end of the run.
TEST(VcdWriter, WritesTheHeaderTheInitialDumpEveryRealChangeAndTheEnd) {
    TVcdWriter vcd;
    vcd.AddSignal("LogicInput5", false);
    vcd.AddSignal("LogicLine6", false);
    vcd.AddSignal("LogicNot7", true);
    vcd.Change(0, "LogicInput5", true);  // at time 0: straight after the initial dump
    vcd.Change(0, "LogicLine6", true);
    vcd.Change(0, "LogicLine6", true);   // no change: left out
    vcd.Change(500, "LogicNot7", false);
    vcd.Change(500, "LogicNot7", true);  // back within the same millisecond: a glitch
    vcd.Change(3000, "LogicInput5", false);
    vcd.Change(3000, "LogicLine6", false);
    vcd.Change(3000, "Unknown", true);   // not a signal of the dump
    const QString expected = "$date\n  veldrin-run\n$end\n"
                             "$version\n  veldrin-run 2.28\n$end\n"
                             "$timescale 1ms $end\n"
                             "$scope module diagram $end\n"
                             "$var wire 1 ! LogicInput5 $end\n"
                             "$var wire 1 \" LogicLine6 $end\n"
                             "$var wire 1 # LogicNot7 $end\n"
                             "$upscope $end\n$enddefinitions $end\n"
                             "#0\n$dumpvars\n0!\n0\"\n1#\n$end\n"
                             "1!\n1\"\n"
                             "#500\n0#\n1#\n"
                             "#3000\n0!\n0\"\n";
    EXPECT_EQ(vcd.Text(), expected);
    EXPECT_EQ(vcd.Text(4500), expected + "#4500\n");
    EXPECT_EQ(vcd.Text(3000), expected); // the run ended with the last change
}

} // namespace
