#include "TVcdWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(VcdWriter, WritesTheHeaderTheInitialDumpAndOnlyRealChanges) {
    TVcdWriter vcd;
    vcd.AddSignal("LogicInput5", false);
    vcd.AddSignal("LogicLine6", false);
    vcd.AddSignal("LogicNot7", true);
    vcd.Change(0, "LogicInput5", true);  // at time 0: part of the initial dump
    vcd.Change(0, "LogicLine6", true);
    vcd.Change(500, "LogicNot7", false);
    vcd.Change(500, "LogicNot7", true);  // back within the same millisecond: no change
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
                             "#0\n$dumpvars\n1!\n1\"\n1#\n$end\n"
                             "#3000\n0!\n0\"\n";
    EXPECT_EQ(vcd.Text(), expected);
}

} // namespace
