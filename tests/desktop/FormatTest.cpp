/*
 * Checks how Format fills %s and %d from an argument list, left to right, and what it leaves as
 * written when arguments run out.
 */
#include "Format.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, FillsPlaceholdersInOrder) {
    EXPECT_EQ(Format("A component named %s already exists", {"LogicLine6"}),
              "A component named LogicLine6 already exists");
    EXPECT_EQ(Format("%s on line %d", {"Identifier expected", 12}),
              "Identifier expected on line 12");
    EXPECT_EQ(
        Format("Error reading %s%s%s: %s", {"LogicAnd5", ".", "Left", "Invalid property value"}),
        "Error reading LogicAnd5.Left: Invalid property value");
    EXPECT_EQ(Format("''%s'' expected", {"="}), "''='' expected");
    // The doubled percent sign gives one literal percent and uses up no argument.
    EXPECT_EQ(Format("%d%% done", {-40}), "-40% done");
}

TEST(Format, KeepsPlaceholdersWithoutArgumentsAndNonAsciiText) {
    EXPECT_EQ(Format("Class %s not found", {}), "Class %s not found");
    EXPECT_EQ(Format("Cannot open file \"%s\". %s", {QString::fromUtf8("B\u00fcro.txt")}),
              QString::fromUtf8("Cannot open file \"B\u00fcro.txt\". %s"));
}

TEST(Format, RightAlignsInAFieldWidth) {
    EXPECT_EQ(Format("Line: %3d   Col: %3d", {3, 1}), "Line:   3   Col:   1");
    // The width is a minimum: 1234 is written whole in a field of 3, while 12 gets one space in
    // front.
    EXPECT_EQ(Format("Line: %3d   Col: %3d", {1234, 12}), "Line: 1234   Col:  12");
    EXPECT_EQ(Format("[%4s]", {"ab"}), "[  ab]");
    EXPECT_EQ(Format("%3d", {}), "%3d");
}

} // namespace
