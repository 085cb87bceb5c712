/*
 * Checks the arithmetic of polylines without any mouse events: snapping to the grid, hit tests on
 * segments and handles, and the storing, moving, inserting and deleting of vertices. Values set
 * normally are clamped and snapped, whereas values that arrive during loading are kept as they
 * are. The hit tests also change state, since they select what they hit and deselect on a miss.
 */
#include "LinesFixture.h"

#include <gtest/gtest.h>

namespace {

// The grid step is 5. The expected values agree with adding 2, dividing by 5 with truncation and
// multiplying back: 12 gives 14 / 5 = 2 and so 10, 13 gives 15, and -8 gives -6 / 5 = -1 and so
// -5, although -10 is nearer.
TEST(PolylineGeometry, SnapRoundsToTheGridAndMovesNegativeValuesTowardZero) {
    TSheet s;
    const std::pair<int, int> cases[] = {{12, 10}, {13, 15}, {15, 15}, {0, 0},
                                         {-3, 0},  {-7, -5}, {-8, -5}, {2497, 2495}};
    for (auto [value, snapped] : cases)
        EXPECT_EQ(s.host->Snap(value), snapped) << value;
}

// The segment is 100 pixels long, so 4 percent beyond an end is also 4 pixels: x = 204 still hits
// and 205 does not.
TEST(PolylineGeometry, SegmentHitsWithinFourPixelsAndFourPercentBeyondItsEnds) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    struct Case {
        QPoint press;
        bool hit;
    };
    const Case cases[] = {
        {{150, 104}, true}, {{150, 105}, false}, {{150, 96}, true}, {{150, 95}, false},
        {{204, 100}, true}, {{205, 100}, false}, {{96, 100}, true}, {{95, 100}, false},
        {{204, 104}, true}, {{100, 100}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line->HitTestSegments(c.press.x(), c.press.y()), c.hit ? 0 : -1)
            << c.press.x() << "," << c.press.y();
        EXPECT_EQ(line->Selected(), c.hit);
        EXPECT_EQ(line->HitSegment(), c.hit ? 0 : -1);
    }
}

TEST(PolylineGeometry, FirstSegmentHitWinsAndZeroLengthSegmentsAreNeverHit) {
    TSheet s;
    TLogicLine* line = s.Line({{50, 50}, {50, 50}, {100, 50}, {100, 100}});
    EXPECT_EQ(line->HitTestSegments(50, 50), 1);  // segment 0 has no length
    EXPECT_EQ(line->HitTestSegments(100, 50), 1); // the end of 1 and the start of 2
    EXPECT_EQ(line->HitTestSegments(100, 80), 2);
}

TEST(PolylineGeometry, HandlesAreNinePixelSquaresAndTheHighestIndexWins) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}, {200, 100}});
    EXPECT_EQ(line->HitTestPoints(104, 96), 0);
    EXPECT_EQ(line->HitTestPoints(105, 100), -1);
    EXPECT_FALSE(line->Point(0)->Selected());
    // Vertices 1 and 2 coincide and (196, 104) is a corner of both handles. Both get selected, but
    // only the higher index is returned.
    EXPECT_EQ(line->HitTestPoints(196, 104), 2);
    EXPECT_TRUE(line->Point(1)->Selected());
    EXPECT_TRUE(line->Point(2)->Selected());
    EXPECT_EQ(line->LastSelectedPoint(), 2);
}

TEST(PolylineGeometry, VertexSettersClampAtZeroAndSnap) {
    TSheet s;
    TLogicLine* line = s.Line({{10, 10}, {20, 20}});
    TPolyPoint* p = line->Point(0);
    const std::pair<int, int> cases[] = {{-7, 0}, {12, 10}, {13, 15}, {-1, 0}, {4, 5}, {2, 0}};
    for (auto [value, stored] : cases) {
        p->SetX(value);
        p->SetY(value);
        EXPECT_EQ(p->Pos(), QPoint(stored, stored)) << value;
    }
    // Created through the same setters.
    EXPECT_EQ(Points(*s.Line({{-20, 7}, {33, 1002}})), (std::vector<QPoint>{{0, 5}, {35, 1000}}));
}

TEST(PolylineGeometry, ValuesReadFromAFileStayAsRead) {
    TSheet s;
    TLogicLine* line = s.Line({{10, 10}, {20, 20}});
    line->SetLoadingState(true);
    line->Point(0)->SetX(7);
    line->Point(0)->SetY(-3);
    EXPECT_EQ(line->Point(0)->Pos(), QPoint(7, -3));
    line->Loaded();
    line->Point(0)->SetX(8);
    EXPECT_EQ(line->Point(0)->X(), 10);

    // An element moving a wire end while the host is read stores the position unchanged.
    s.host->SetLoadingState(true);
    // Index -1 means the last vertex. The line itself is no longer loading here; the host's
    // loading state alone prevents the snapping.
    line->MovePointTo(-1, 33, -4);
    EXPECT_EQ(line->Point(1)->Pos(), QPoint(33, -4));
}

TEST(PolylineGeometry, MovePointToTakesPanelCoordinatesAndIgnoresBadIndexes) {
    TSheet s;
    s.host->SetAlign(alNone);
    s.host->SetBounds(10, 20, 300, 200);
    TLogicLine* line = s.Line({{10, 10}, {50, 10}, {90, 10}});
    line->MovePointTo(-1, 112, 123);
    line->MovePointTo(0, 30, 40);
    line->MovePointTo(3, 0, 0);
    line->MovePointTo(-2, 0, 0);
    // The host's origin (10, 20) is subtracted before snapping: (112, 123) becomes (102, 103) and
    // then (100, 105), and (30, 40) becomes (20, 20). Indexes 3 and -2 change nothing.
    EXPECT_EQ(Points(*line), (std::vector<QPoint>{{20, 20}, {50, 10}, {100, 105}}));
}

TEST(PolylineGeometry, InsertAndDeleteKeepAtLeastTwoVertices) {
    TSheet s;
    TLogicLine* line = s.Line({{10, 10}, {50, 10}});
    EXPECT_FALSE(line->InsertPoint(2, 0, 0, true));
    EXPECT_FALSE(line->InsertPoint(-1, 0, 0, true));
    EXPECT_TRUE(line->InsertPoint(0, 31, 12, true));
    // Inserting on segment 0 puts the new vertex at index 1, snapped from (31, 12).
    EXPECT_EQ(Points(*line), (std::vector<QPoint>{{10, 10}, {30, 10}, {50, 10}}));
    EXPECT_TRUE(line->Point(1)->Selected());

    EXPECT_FALSE(line->DeletePoint(3));
    EXPECT_TRUE(line->DeletePoint(1));
    EXPECT_FALSE(line->DeletePoint(0));
    EXPECT_EQ(line->PointCount(), 2);
}

TEST(PolylineGeometry, MaxPointExtentCoversEveryLine) {
    TSheet s;
    EXPECT_EQ(s.host->MaxPointExtent(), QPoint(0, 0));
    s.Line({{10, 300}, {50, 10}});
    s.Line({{400, 20}, {5, 5}});
    // X and Y are maximised separately: 400 comes from the second line and 300 from the first.
    EXPECT_EQ(s.host->MaxPointExtent(), QPoint(400, 300));
}

TEST(PolylineGeometry, PolyPointsAssignmentCopiesVertices) {
    TSheet s;
    TLogicLine* source = s.Line({{10, 10}, {50, 10}, {50, 60}});
    source->Point(2)->SetSelected(true);
    TLogicLine* copy = s.Line({{0, 0}, {5, 5}});
    copy->SetPolyPoints(source->PolyPoints());
    EXPECT_EQ(Points(*copy), Points(*source));
    // The selection is copied along with the coordinates.
    EXPECT_TRUE(copy->Point(2)->Selected());
}

} // namespace
