/*
 * Plays presses, moves and releases against the host and checks which lines react and how. A press
 * tests the lines and sets a move mode; moves then shift vertices, a segment or the whole line
 * until the release. With Ctrl held, a press on an end vertex instead starts a connect drag, which
 * goes from pending to dragging and, when dropped on an element, binds that end. Most tests call
 * the host's handlers directly or through the sheet's helpers, while two send real Qt events.
 */
#include "LinesFixture.h"

#include "TShape.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using TPoints = std::vector<QPoint>;

TEST(PolylineMouse, PressChoosesOneMoveModeAndReleaseEndsIt) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    struct Case {
        QPoint press;
        TShiftState shift;
        TMoveMode mode;
    };
    const Case cases[] = {
        {{100, 100}, 0, mmPoints},
        {{150, 102}, 0, mmSegment},
        {{150, 102}, ssShift, mmLine},
        {{150, 110}, 0, mmNone},
    };
    // One line serves all cases, so each release must reset the mode before the next press.
    for (const Case& c : cases) {
        s.host->MouseDown(mbLeft, c.shift | ssLeft, c.press.x(), c.press.y());
        EXPECT_EQ(line->MoveMode(), c.mode) << c.press.x() << "," << c.press.y();
        s.host->MouseUp(mbLeft, c.shift, c.press.x(), c.press.y());
        EXPECT_EQ(line->MoveMode(), mmNone);
    }
}

TEST(PolylineMouse, MovesSnapFollowTheModeAndStopAtTheSheetEdge) {
    struct Case {
        const char* name;
        TShiftState shift;
        QPoint from, to;
        TPoints after;
    };
    // Worked from the pointer's path: the vertex goes by (31, 12) to (131, 112), snapped to (130,
    // 110). The segment goes by (11, -7), so (100, 100) becomes (111, 93) and then (110, 95),
    // while the third vertex stays. The line goes by -22 in x, so 100 becomes 78 and then 80. In
    // the last case every coordinate falls below zero and is clamped by itself, so the shape
    // collapses into one point.
    const Case cases[] = {
        {"vertex", 0, {100, 100}, {131, 112}, {{130, 110}, {200, 100}, {200, 200}}},
        {"segment", 0, {150, 100}, {161, 93}, {{110, 95}, {210, 95}, {200, 200}}},
        {"line", ssShift, {200, 150}, {178, 150}, {{80, 100}, {180, 100}, {180, 200}}},
        {"past the edge", ssShift, {200, 150}, {-100, -100}, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        TSheet s;
        TLogicLine* line = s.Line({{100, 100}, {200, 100}, {200, 200}});
        s.Drag(c.shift, c.from, c.to);
        EXPECT_EQ(Points(*line), c.after) << c.name;
    }
}

TEST(PolylineMouse, MovesAccumulateFromTheSnappedLastPosition) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    s.host->MouseDown(mbLeft, ssLeft, 100, 100);
    s.host->MouseMove(ssLeft, 102, 100); // 100 + 2 snaps back to 100
    EXPECT_EQ(line->Point(0)->X(), 100);
    EXPECT_EQ(line->LastX(), 100);
    s.host->MouseMove(ssLeft, 103, 100);
    // The step is taken from the last position, 100, so 3 pixels reach 103, which snaps to 105.
    // LastX then keeps the snapped value, not the pointer's 103.
    EXPECT_EQ(line->Point(0)->X(), 105);
    EXPECT_EQ(line->LastX(), 105);
    // Without the left button nothing moves and the last position stays.
    s.host->MouseMove(0, 150, 100);
    EXPECT_EQ(line->Point(0)->X(), 105);
    EXPECT_EQ(line->LastX(), 105);
}

TEST(PolylineMouse, CoincidentVerticesAreSelectedAndMovedTogether) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {100, 100}, {200, 100}});
    s.Drag(0, {100, 100}, {120, 130});
    EXPECT_EQ(Points(*line), (TPoints{{120, 130}, {120, 130}, {200, 100}}));
}

TEST(PolylineMouse, CtrlPressOnAnEndVertexConnectsThatEnd) {
    struct Case {
        const char* name;
        TPoints points;
        QPoint press;
        bool drags;
        bool fromStart;
    };
    // In the fourth case the press hits vertices 0 and 1; index 1 is neither first nor last, so
    // the vertices move normally. In the fifth it hits 1 and 2, and index 2 is the last, so that
    // end is dragged.
    const Case cases[] = {
        {"first vertex", {{100, 100}, {200, 100}, {200, 200}}, {100, 100}, true, true},
        {"last vertex", {{100, 100}, {200, 100}, {200, 200}}, {200, 200}, true, false},
        {"middle vertex", {{100, 100}, {200, 100}, {200, 200}}, {200, 100}, false, false},
        // Coincident vertices are judged by the higher index.
        {"first on second", {{100, 100}, {100, 100}, {200, 100}}, {100, 100}, false, false},
        {"last on previous", {{100, 100}, {200, 100}, {200, 100}}, {200, 100}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSheet s;
        TLogicLine* line = s.Line(c.points);
        s.host->MouseDown(mbLeft, ssCtrl | ssLeft, c.press.x(), c.press.y());
        EXPECT_EQ(s.host->DragState(), c.drags ? cdPending : cdNone);
        // The press starts either a connect drag or a normal vertex move, never both.
        EXPECT_EQ(line->MovingPoints(), !c.drags);
        if (!c.drags) continue;
        // The drag starts once the pointer has moved 4 pixels.
        s.host->MouseMove(ssCtrl | ssLeft, c.press.x() + 3, c.press.y() - 3);
        // The threshold applies to each axis by itself. An offset of (3, -3) is already 4.2 pixels
        // away in a straight line, yet the drag is still pending; (3, -4) starts it.
        EXPECT_EQ(s.host->DragState(), cdPending);
        s.host->MouseMove(ssCtrl | ssLeft, c.press.x() + 3, c.press.y() - 4);
        ASSERT_EQ(s.host->DragState(), cdDragging);
        ASSERT_NE(s.host->DragObject(), nullptr);
        EXPECT_EQ(s.host->DragObject()->Line(), line);
        EXPECT_EQ(s.host->DragObject()->FromStart(), c.fromStart);
        // Dragging a wire end moves no vertex.
        EXPECT_EQ(Points(*line), c.points);
        // There is no element on this sheet, so the release just ends the drag and discards the
        // drag object.
        s.host->MouseUp(mbLeft, ssCtrl, 390, 290);
        EXPECT_EQ(s.host->DragState(), cdNone);
        EXPECT_EQ(s.host->DragObject(), nullptr);
    }
}

TEST(PolylineMouse, OnlyTheButtonThatStartedAConnectDragEndsIt) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "dragging" : "pending");
        TSheet s;
        TTestElement* element = s.Element(300, 200);
        TLogicLine* line = s.Line({{100, 100}, {200, 100}});
        s.host->MouseDown(mbLeft, ssCtrl | ssLeft, 200, 100);
        if (moved) s.host->MouseMove(ssCtrl | ssLeft, 305, 215);
        const TConnectDragState state = s.host->DragState();
        ASSERT_EQ(state, moved ? cdDragging : cdPending);
        for (const TMouseButton other : {mbRight, mbMiddle}) {
            s.host->MouseUp(other, ssCtrl | ssLeft, 305, 215);
            EXPECT_EQ(s.host->DragState(), state);
        }
        EXPECT_EQ(element->InputLine(), nullptr);
        // In the pending case this move is what starts the drag; without it the release would
        // connect nothing.
        s.host->MouseMove(ssCtrl | ssLeft, 305, 215);
        s.host->MouseUp(mbLeft, ssCtrl, 305, 215);
        EXPECT_EQ(s.host->DragState(), cdNone);
        EXPECT_EQ(element->InputLine(), line);
    }
}

TEST(PolylineMouse, ConnectDragPutsTheHostUnderOtherGraphicControls) {
    TSheet s;
    auto* shape = new TShape(s.root.get());
    shape->SetParent(s.panel);
    ASSERT_EQ(s.panel->Controls(0), s.host);
    // Brings the host above the shape first. It started at index 0, so otherwise the final check
    // would hold even if the press did nothing.
    s.host->BringToFront();
    ASSERT_EQ(s.panel->Controls(1), s.host);
    s.Line({{100, 100}, {200, 100}});
    s.host->MouseDown(mbLeft, ssCtrl | ssLeft, 100, 100);
    // The press alone moves the host back; the drag is still pending at this point.
    EXPECT_EQ(s.panel->Controls(0), s.host);
}

TEST(PolylineMouse, DroppingAWireEndAsksTheControlUnderThePointer) {
    TSheet s;
    TTestElement* element = s.Element(300, 200); // 300..339 x 200..219
    TLogicLine* feeder = s.Line({{100, 100}, {200, 100}});
    TLogicLine* fed = s.Line({{100, 150}, {200, 150}});

    // A release over the bare sheet drops nothing.
    s.Drag(ssCtrl, {100, 100}, {250, 250});
    EXPECT_EQ(element->dropAt, QPoint(-1, -1));

    s.Drag(ssCtrl, {100, 100}, {310, 205});
    // The element gets the position in its own coordinates: (310 - 300, 205 - 200) = (10, 5).
    EXPECT_EQ(element->dropAt, QPoint(10, 5));
    EXPECT_EQ(feeder->LogicInputSource(), element);
    EXPECT_EQ(feeder->Point(0)->Pos(), element->OutputPoint());

    // Which end is dropped decides the role: a start takes the element as its source, and an end
    // becomes the element's input line. Either way the dropped vertex moves to the matching
    // connection point.
    s.Drag(ssCtrl, {200, 150}, {305, 215});
    EXPECT_EQ(element->InputLine(), fed);
    EXPECT_EQ(fed->Point(1)->Pos(), element->InputPoint());
}

TEST(PolylineMouse, RealMouseEventsConnectAWireEnd) {
    TSheet s;
    TTestElement* element = s.Element(300, 200);
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    QTest::mousePress(s.host, Qt::LeftButton, Qt::ControlModifier, QPoint(200, 100));
    // This first move goes well past the 4-pixel threshold, so the drag is running before the
    // pointer reaches the element.
    QTest::mouseMove(s.host, QPoint(250, 150));
    EXPECT_EQ(s.host->DragState(), cdDragging);
    QTest::mouseMove(s.host, QPoint(305, 215));
    QTest::mouseRelease(s.host, Qt::LeftButton, Qt::ControlModifier, QPoint(305, 215));
    EXPECT_EQ(element->InputLine(), line);
    EXPECT_EQ(Points(*line), (TPoints{{100, 100}, element->InputPoint()}));
}

// A start dragged off its source and dropped back on it binds again: it snaps to the output.
TEST(PolylineMouse, AStartDroppedBackOnItsOwnSourceSnapsToTheOutput) {
    TSheet s;
    TTestElement* source = s.Element(50, 50); // 50..89 x 50..69, output at (90, 60)
    TTestElement* sink = s.Element(300, 200);
    TLogicLine* line = s.Line({{90, 60}, {200, 60}});
    line->SetLogicInputSource(source);
    sink->SetInputLine(line);
    // Moves through the midpoint first, so that a connect drag has begun before the pointer
    // arrives at its target.
    auto drag = [&](QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(s.host, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(s.host, (from + to) / 2);
        QTest::mouseMove(s.host, to);
        QTest::mouseRelease(s.host, Qt::LeftButton, modifiers, to);
    };
    drag({90, 60}, {150, 120}, Qt::NoModifier);
    ASSERT_EQ(line->Point(0)->Pos(), QPoint(150, 120));
    ASSERT_EQ(line->LogicInputSource(), source); // moved away, still bound
    // (70, 55) lies inside the source but away from its output at (90, 60), so only binding again
    // can bring the vertex there.
    drag({150, 120}, {70, 55}, Qt::ControlModifier);
    EXPECT_NE(source->dropAt, QPoint(-1, -1)); // dropped on it
    EXPECT_EQ(line->LogicInputSource(), source);
    EXPECT_EQ(line->Point(0)->Pos(), source->OutputPoint());
    EXPECT_EQ(source->OutputEvents().Count(), 1); // bound once, not twice
}

TEST(PolylineMouse, CtrlRightPressInsertsOnASegmentAndDeletesAVertex) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    s.Click(mbRight, ssCtrl, {100, 100}); // a two-vertex line keeps both
    EXPECT_EQ(line->PointCount(), 2);

    s.Click(mbRight, ssCtrl, {148, 102});
    // The clicked point (148, 102) is snapped, and the new vertex goes between the two ends.
    EXPECT_EQ(Points(*line), (TPoints{{100, 100}, {150, 100}, {200, 100}}));
    EXPECT_TRUE(line->Point(1)->Selected());

    s.Click(mbRight, ssCtrl, {200, 100});
    // With three vertices one may go, even an end vertex; the new one becomes the last.
    EXPECT_EQ(Points(*line), (TPoints{{100, 100}, {150, 100}}));
}

TEST(PolylineMouse, EveryLineTestsEveryPress) {
    TSheet s;
    TLogicLine* a = s.Line({{100, 100}, {200, 100}});
    TLogicLine* b = s.Line({{100, 200}, {200, 200}});
    s.Click(mbLeft, 0, {150, 100});
    EXPECT_TRUE(a->Selected());
    EXPECT_FALSE(b->Selected());
    EXPECT_EQ(s.host->SelectedLine(), a);
    s.Click(mbLeft, 0, {150, 200});
    EXPECT_FALSE(a->Selected());
    // The second press missed this line, which clears its remembered segment along with its
    // selection.
    EXPECT_EQ(a->HitSegment(), -1);
    EXPECT_EQ(s.host->SelectedLine(), b);
    s.Click(mbLeft, 0, {10, 10});
    EXPECT_EQ(s.host->SelectedLine(), nullptr);
}

TEST(PolylineMouse, RunModeDeselectsEverythingAndPressesMoveNothing) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    s.Click(mbLeft, 0, {150, 100});
    ASSERT_TRUE(line->Selected());
    s.host->SetDesignMode(false);
    EXPECT_FALSE(line->Selected());
    // Tries both a plain drag and a connect drag on the first vertex; in run mode neither may move
    // or select anything.
    s.Drag(0, {100, 100}, {150, 150});
    s.Drag(ssCtrl, {100, 100}, {150, 150});
    EXPECT_EQ(Points(*line), (TPoints{{100, 100}, {200, 100}}));
    EXPECT_FALSE(line->Selected());
}

} // namespace
