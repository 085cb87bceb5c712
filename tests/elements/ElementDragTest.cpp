/*
 * Checks how dragging with the mouse moves an element: the snapping, the border, the modes that
 * allow it, and what follows along. TDrag presses the button when it is built and releases it when
 * it is destroyed, so the tests put it in a block of its own and read the final position after
 * that block.
 */
#include "ElementSheet.h"
#include "Grid.h"
#include "TDiagramServices.h"

#include <gtest/gtest.h>

namespace {

// A drag in Design mode: press at (5, 5) of the element, then moves by the given steps (each
// relative to the pointer's previous place on the panel), then release.
struct TDrag {
    TLogicElement* element;
    QPoint pointer; // on the panel
    explicit TDrag(TLogicElement* e) : element(e), pointer(e->Left() + 5, e->Top() + 5) {
        element->MouseDown(mbLeft, ssLeft, 5, 5);
    }
    void By(int dx, int dy) {
        pointer += QPoint(dx, dy);
        // The element takes coordinates relative to itself and may have moved since the last step,
        // so Left() and Top() are read afresh. The pointer keeps the unsnapped sum of the steps.
        element->MouseMove(ssLeft, pointer.x() - element->Left(), pointer.y() - element->Top());
    }
    ~TDrag() { element->MouseUp(mbLeft, 0, 0, 0); }
};

TEST(ElementDrag, StepsAreSnapped) {
    struct Case {
        std::vector<int> moves;
        int left;
    };
    // Positions are multiples of 5. To the right, 3 pixels are enough for the next one (3 gives
    // 105), while to the left -4 still stays at 100 and -5 gives 95. Small steps add up: 1 + 1 + 1
    // ends at 105 like a single 3.
    const Case cases[] = {
        {{-1}, 100},    {{-2}, 100}, {{-3}, 100},      {{-4}, 100}, {{-5}, 95},
        {{-2, -3}, 95}, {{1}, 100},  {{2}, 100},       {{3}, 105},  {{7}, 105},
        {{8}, 110},     {{-7}, 95},  {{1, 1, 1}, 105},
    };
    for (const Case& c : cases) {
        TElementSheet sheet;
        auto* e = sheet.Add<TTestBuffer>(100, 100);
        {
            TDrag drag(e);
            for (int dx : c.moves)
                drag.By(dx, 0);
        }
        EXPECT_EQ(e->Left(), c.left) << "moves " << c.moves.size() << " first " << c.moves[0];
        EXPECT_EQ(e->Top(), 100);
    }
}

TEST(ElementDrag, StopsAtTheVisiblePartOfTheSheet) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    const QRect visible = sheet.box->VisibleRect();
    {
        TDrag drag(e);
        EXPECT_TRUE(e->DragFrame());
        EXPECT_EQ(e->DragLimit(), visible);
        EXPECT_EQ(e->DragBounds(), e->BoundsRect());
        drag.By(-300, -300);
        EXPECT_EQ(e->Left(), 0);
        EXPECT_EQ(e->Top(), 0);
        // Far beyond the border on purpose; the element stops where its right and bottom edges
        // meet the visible part.
        drag.By(5000, 5000); // the right and bottom edges reach the border
    }
    EXPECT_FALSE(e->DragFrame());
    // The visible size need not be a multiple of the grid, so the border is snapped before it is
    // compared.
    EXPECT_EQ(e->Left() + e->Width(), SnapToGrid(visible.width()));
    EXPECT_EQ(e->Top() + e->Height(), SnapToGrid(visible.height()));
}

TEST(ElementDrag, OnlyInDesignModeWithTheLeftButton) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    e->MouseDown(mbRight, ssRight, 5, 5);
    EXPECT_FALSE(e->DragFrame());
    e->SetLogicMode(lmRun);
    {
        // Press, move and release are still sent, but in Run mode they must leave the element
        // where it is.
        TDrag drag(e);
        EXPECT_FALSE(e->DragFrame());
        drag.By(20, 20);
    }
    EXPECT_EQ(e->BoundsRect().topLeft(), QPoint(100, 100));
}

TEST(ElementDrag, LineEndsFollowTheElement) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(100, 100);
    auto* target = sheet.Add<TTestBuffer>(300, 100);
    TLogicLine* in = sheet.Wire(source, target);
    TLogicLine* out = sheet.Wire(target, sheet.Add<TTestBuffer>(500, 100));
    {
        TDrag drag(target);
        drag.By(20, 10);
    }
    // A line's last point belongs to its consumer's input and its first point to its source's
    // output.
    EXPECT_EQ(in->Point(in->PointCount() - 1)->Pos(), target->InputPoint());
    EXPECT_EQ(out->Point(0)->Pos(), target->OutputPoint());
}

TEST(ElementDrag, GatesShowTheOutputPositionInTheStatusBar) {
    QString shown;
    TElementSheet sheet;
    TDiagramServicesScope status(ChangedServices([&](TDiagramServices& s) {
        s.SetStatusText = [&](int panel, const QString& text) {
            if (panel == 0) shown = text;
        };
        s.StatusText = [&](int) { return shown; };
    }));
    auto* gate = sheet.Add<TTestAnd>(100, 100);
    auto* unary = sheet.Add<TTestBuffer>(100, 300);
    {
        TDrag drag(unary);
        drag.By(10, 0);
    }
    // Has to be checked before the gate is dragged, because shown keeps the last text it was
    // given.
    EXPECT_TRUE(shown.isEmpty());
    {
        TDrag drag(gate);
        drag.By(10, 0);
    }
    // The drag takes the gate from X = 100 to 110, and its output lies 50 right of and 25 below
    // its corner: 110 + 50 = 160 and 100 + 25 = 125.
    EXPECT_EQ(shown, "Output position X = 160, Y = 125");
}

} // namespace
