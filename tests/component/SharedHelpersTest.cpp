/*
 * Checks free functions for grid snapping, priority order, hit testing, rectangle shifting, letter
 * size and colour conversion. Most tests run a table of inputs and expected results, with the
 * input printed on a mismatch so that the failing row can be found.
 */
#include "AverageCharSize.h"
#include "Colors.h"
#include "Geometry.h"
#include "Grid.h"
#include "OutputPriority.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(SharedHelpers, SnapToGrid) {
    // The grid step is 5, and the expected values match (x + 2) / 5 * 5 in integer division, which
    // truncates toward zero. So 12 gives 14 / 5 * 5 = 10 and 13 gives 15, but -8 gives -6 / 5 * 5
    // = -5 and not -10.
    const std::pair<int, int> cases[] = {{0, 0},   {12, 10}, {13, 15},     {10, 10},
                                         {2, 0},   {4, 5},   {-3, 0},      {-7, -5},
                                         {-8, -5}, {-2, 0},  {2497, 2495}, {2498, 2500}};
    for (auto [in, out] : cases)
        EXPECT_EQ(SnapToGrid(in), out) << in;
}

TEST(SharedHelpers, ComparePriorityPutsNoPriorityLast) {
    struct Case {
        int a, b, result;
    };
    // -1 stands for no priority and sorts after any real one, so (-1, 9) gives 1 although -1 is
    // the smaller number. Two without a priority are equal.
    const Case cases[] = {{3, 3, 0},  {-1, -1, 0}, {-1, 0, 1}, {0, -1, -1},
                          {1, 2, -1}, {2, 1, 1},   {-1, 9, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ComparePriority(c.a, c.b), c.result) << c.a << "," << c.b;
}

TEST(SharedHelpers, PointNearSegment) {
    struct Case {
        int px, py;
        bool near;
    };
    // Segment (0,0)-(100,0), tolerance 4: extended by 4 units at each end.
    const Case cases[] = {{50, 0, true},  {50, 4, true},  {50, 5, false},  {-4, 0, true},
                          {-5, 0, false}, {104, 3, true}, {105, 0, false}, {100, -4, true}};
    // (104, 3) is 5 units from the end point (100, 0) and still near: the tolerance applies along
    // and across the segment separately, giving a box without rounded ends.
    for (const Case& c : cases)
        EXPECT_EQ(PointNearSegment(4, 0, 0, 100, 0, c.px, c.py), c.near) << c.px << "," << c.py;
    EXPECT_FALSE(PointNearSegment(4, 10, 10, 10, 10, 10, 10)); // a segment of no length
}

TEST(SharedHelpers, ShiftedRectMovesByTheOffset) {
    EXPECT_EQ(ShiftedRect(QRect(10, 20, 30, 40), QPoint(-10, 5)), QRect(0, 25, 30, 40));
}

TEST(SharedHelpers, AverageCharSizeMeasuresTheLetters) {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    const QSize size = AverageCharSize(font);
    // The width depends on the letter shapes, so only a range is checked; the height must equal
    // the font's line height exactly.
    EXPECT_GT(size.width(), 3);
    EXPECT_LT(size.width(), 11);
    EXPECT_EQ(size.height(), QFontMetrics(font).height());
}

TEST(Colors, ConvertBetweenStoredValuesQColorsAndNames) {
    struct Case {
        TColor color;
        const char* text;
        QColor qt;
    };
    // Red sits in the lowest byte: 0x00123456 has red 0x56, green 0x34 and blue 0x12. A colour
    // without a name is written as $ and eight hex digits.
    const Case cases[] = {
        {clRed, "clRed", QColor(255, 0, 0)},
        {clLime, "clLime", QColor(0, 255, 0)},
        {clYellow, "clYellow", QColor(255, 255, 0)},
        {clGreen, "clGreen", QColor(0, 128, 0)},
        {clMaroon, "clMaroon", QColor(128, 0, 0)},
        {clWhite, "clWhite", QColor(255, 255, 255)},
        {clBlack, "clBlack", QColor(0, 0, 0)},
        {0x00123456, "$00123456", QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorToString(c.color), c.text);
        EXPECT_EQ(StringToColor(c.text), c.color);
        EXPECT_EQ(ColorToQColor(c.color), c.qt);
        EXPECT_EQ(QColorToColor(c.qt), c.color);
    }
    EXPECT_EQ(ColorToString(clWindowText), "clWindowText");
    EXPECT_EQ(uint32_t(clWindowText), 0xFF000008u);
    // Plain decimal text is accepted too: 16777215 is 0xFFFFFF. An unknown name gives an empty
    // result and not some default colour.
    EXPECT_EQ(StringToColor("16777215"), clWhite);
    EXPECT_FALSE(StringToColor("clNoSuchColour").has_value());
}

} // namespace
