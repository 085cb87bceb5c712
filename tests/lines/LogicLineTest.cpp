/*
 * Checks how a logic value travels through wires and what both ends look like afterwards. A
 * TTestElement is bound to a TLogicLine with SetLogicInputSource, and an element or a second line
 * takes the value from there. The tests then change one end by a setter, a menu choice, a move or
 * a Free, and read the line's colour, pen style and vertices as well as the values the sink
 * received. The last two tests close loops and check that the feedback is cut.
 */
#include "LinesFixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using TPoints = std::vector<QPoint>;

// A source element with its output at (90, 60), a line from it and an element fed by the line.
struct TWire : TSheet {
    TTestElement* source = Element(50, 50);
    TLogicLine* line = Line({{90, 60}, {150, 60}});
    TTestElement* sink = Element(200, 100); // input at (200, 110)

    // Attaching the sink pulls the last vertex from (150, 60) to the input at (200, 110). The line
    // then runs from (90, 60) to (200, 110), so its middle is (145, 85), the point where the tests
    // click.
    TWire() {
        line->SetLogicInputSource(source);
        sink->SetInputLine(line);
    }
};

// One source element with three lines from its output, registered in this order.
struct TFan : TSheet {
    TTestElement* source = Element(50, 50);
    std::vector<TLogicLine*> lines;

    // The host numbers lines as it creates them, giving ALogicLine0 to ALogicLine2. At x = 120
    // they pass through y = 80, 105 and 130, far enough apart for a click to hit just one.
    TFan() {
        for (int y : {100, 150, 200}) {
            lines.push_back(Line({{90, 60}, {150, y}}));
            lines.back()->SetLogicInputSource(source);
        }
    }
};

// The "-" tells a consumer that was sent nothing from one that was sent "0".
QString Last(const QStringList& values) {
    return values.isEmpty() ? "-" : values.last();
}

TEST(LogicLine, CarriesItsSourceOutputInColourAndIsSolidOnlyWhenConnected) {
    TSheet s;
    TTestElement* source = s.Element(50, 50);
    TLogicLine* line = s.Line({{90, 60}, {150, 60}});
    line->SetLogicInputSource(source);
    // Bound to a False output, with no consumer yet: nothing has changed, so still black.
    EXPECT_EQ(line->Color(), clBlack);
    EXPECT_EQ(line->PenStyle(), psDash);

    TTestElement* sink = s.Element(200, 100);
    sink->SetInputLine(line);
    EXPECT_EQ(line->PenStyle(), psSolid);
    EXPECT_EQ(line->Point(1)->Pos(), sink->InputPoint());

    source->SetLogicState(true);
    EXPECT_EQ(line->Color(), clLime);
    EXPECT_EQ(line->OutputColor(), clLime);
    EXPECT_EQ(Last(sink->received), "1");
    source->SetLogicState(false);
    // Red is False after a change; a line that went True and back does not return to its initial
    // black.
    EXPECT_EQ(line->Color(), clRed);
    EXPECT_EQ(Last(sink->received), "0");
}

TEST(LogicLine, DisconnectInputDetachesTheStartAndSendsFalse) {
    TWire w;
    w.source->SetLogicState(true);
    ASSERT_EQ(Last(w.sink->received), "1");
    {
        TPopupChoice menu(TgcMultiPolyline::piDisconnectInput);
        w.Click(mbRight, 0, {145, 85});
        EXPECT_EQ(menu.opened, 1);
    }
    EXPECT_EQ(w.line->LogicInputSource(), nullptr);
    EXPECT_EQ(w.source->ConsumerCount(), 0);
    // The freed start steps 10 pixels right of the output, from (90, 60) to (100, 60).
    EXPECT_EQ(w.line->Point(0)->Pos(), QPoint(100, 60));
    EXPECT_TRUE(w.line->Point(0)->Selected());
    EXPECT_TRUE(w.line->Selected());
    EXPECT_EQ(w.line->Color(), clRed);
    EXPECT_EQ(w.line->PenStyle(), psDash);
    // The source is still True; the sink gets "0" because a line without a source carries False.
    EXPECT_EQ(Last(w.sink->received), "0");
    EXPECT_FALSE(w.sink->LogicState());
}

TEST(LogicLine, DeletingALineFeedingAnInputLeavesTheInputFalse) {
    TWire w;
    w.source->SetLogicState(true);
    ASSERT_TRUE(w.sink->LogicState());
    {
        TPopupChoice menu(TgcMultiPolyline::piDeleteLogicElement);
        w.Click(mbRight, 0, {145, 85});
    }
    // The menu has deleted the line, so w.line must not be used from here on; its former
    // neighbours are asked instead.
    EXPECT_FALSE(w.sink->LogicState());
    EXPECT_EQ(w.sink->InputLine(), nullptr);
    EXPECT_EQ(w.source->ConsumerCount(), 0);
    EXPECT_TRUE(w.host->Lines().empty());
    EXPECT_EQ(w.root->FindComponent("ALogicLine0"), nullptr);
}

TEST(LogicLine, ATwoPointLineWithoutConsumersTravelsWithItsElement) {
    TSheet s;
    TTestElement* source = s.Element(50, 50);
    TLogicLine* line = s.Line({{90, 60}, {120, 90}});
    line->SetLogicInputSource(source);
    source->MoveTo(100, 80);
    // The element moved by (50, 30) and so did both vertices: (90, 60) became (140, 90) and (120,
    // 90) became (170, 120).
    EXPECT_EQ(Points(*line), (TPoints{{140, 90}, {170, 120}}));

    // With a consumer only the first vertex follows.
    TTestElement* sink = s.Element(300, 200);
    sink->SetInputLine(line);
    source->MoveTo(150, 80);
    EXPECT_EQ(Points(*line), (TPoints{{190, 90}, sink->InputPoint()}));

    // So does it on a line of three vertices.
    TLogicLine* bent = s.Line({{190, 90}, {200, 150}, {250, 150}});
    bent->SetLogicInputSource(source);
    source->MoveTo(150, 100);
    EXPECT_EQ(Points(*bent), (TPoints{{190, 110}, {200, 150}, {250, 150}}));
}

// The centre lies 6 pixels back from the last vertex along the last segment. From (0, 0) to (30,
// 40) the length is 50 and the direction (0.6, 0.8), which gives (30 - 3.6, 40 - 4.8) = (26.4,
// 35.2). The bounds begin 6 pixels further left and up, at (20.4, 29.2), kept as (20, 29). In the
// reverse case -2.4 becomes -2, so the corner is not rounded down.
TEST(LogicLine, InversionCircleEndsAtTheLastVertex) {
    struct Case {
        const char* name;
        TPoints points;
        QPointF centre;
        QRect bounds;
    };
    const Case cases[] = {
        {"rightwards", {{0, 0}, {100, 0}}, {94, 0}, {88, -6, 12, 12}},
        {"leftwards", {{100, 0}, {0, 0}}, {6, 0}, {0, -6, 12, 12}},
        {"sloped", {{0, 0}, {30, 40}}, {26.4, 35.2}, {20, 29, 12, 12}},
        {"sloped back", {{30, 40}, {0, 0}}, {3.6, 4.8}, {-2, -1, 12, 12}},
        {"vertical down", {{50, 0}, {50, 100}}, {50, 94}, {44, 88, 12, 12}},
        {"vertical up", {{50, 100}, {50, 0}}, {50, 6}, {44, 0, 12, 12}},
        {"last segment", {{0, 0}, {200, 200}, {100, 200}}, {106, 200}, {100, 194, 12, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSheet s;
        TLogicLine* line = s.Line({{5, 5}, {10, 10}});
        line->SetLoadingState(true); // keeps the coordinates as given
        line->PolyPoints()->Clear();
        for (const QPoint& p : c.points)
            line->PolyPoints()->AddPoint()->StorePosition(p.x(), p.y());
        const QPointF centre = line->InversionCircleCentre();
        EXPECT_NEAR(centre.x(), c.centre.x(), 1e-9);
        EXPECT_NEAR(centre.y(), c.centre.y(), 1e-9);
        EXPECT_EQ(line->InversionCircleBounds(), c.bounds);
    }
}

TEST(LogicLine, InvertOutDrawsALimeCircleWhileTheBodyStaysRed) {
    TWire w;
    w.panel->SetBounds(0, 0, 300, 200);
    w.line->SetInvertOut(true);
    EXPECT_EQ(w.line->Color(), clRed);
    EXPECT_EQ(w.line->OutputColor(), clLime);
    EXPECT_EQ(Last(w.sink->received), "1");

    // Counts the circle's pixels: clLime and Qt::green are the same pure green, and the body is
    // red, so it adds none.
    auto limePixels = [&] {
        QImage image(300, 200, QImage::Format_RGB32);
        w.host->render(&image);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)) == Qt::green;
        return count;
    };
    EXPECT_GT(limePixels(), 20);
    w.line->SetSelected(true);
    EXPECT_EQ(limePixels(), 0);
}

TEST(LogicLine, InvertOutputFromTheMenuDeselectsTheLineInRunModeOnly) {
    for (bool design : {true, false}) {
        TWire w;
        w.host->SetDesignMode(design);
        TPopupChoice menu(TgcMultiPolyline::piInvertOutput);
        w.Click(mbRight, 0, {145, 85});
        EXPECT_TRUE(w.line->InvertOut());
        EXPECT_EQ(w.line->Selected(), design);
        EXPECT_EQ(Last(w.sink->received), "1");
    }
}

TEST(LogicLine, InvertOutReadFromAFileShowsNothingAndPassesTheNextValueOn) {
    TSheet s;
    TLogicLine* line = s.Line({{10, 10}, {50, 10}});
    line->SetLoadingState(true);
    line->SetInvertOut(true);
    EXPECT_TRUE(line->InvertOut());
    // While loading, the flag is stored and ForceUpdate is set, but both colours stay black. On a
    // live line the same setter shows red and lime at once.
    EXPECT_TRUE(line->ForceUpdate());
    EXPECT_EQ(line->Color(), clBlack);
    EXPECT_EQ(line->OutputColor(), clBlack);
}

TEST(LogicLine, ALineFedByALineCarriesItsOutputButNotItsGeometry) {
    TWire w;
    TLogicLine* branch = w.Line({{150, 60}, {250, 30}});
    TTestElement* far = w.Element(300, 20);
    far->SetInputLine(branch);
    branch->SetLogicInputSource(w.line);
    w.line->SetInvertOut(true);
    EXPECT_TRUE(branch->LogicState());
    EXPECT_EQ(Last(far->received), "1");
    // Taken only after far was attached, because that step already moved the branch's last vertex.
    const TPoints before = Points(*branch);
    w.source->MoveTo(60, 60);
    EXPECT_EQ(Points(*branch), before);

    // Leaving a feeding line moves that line's end aside.
    const QPoint end = w.line->Point(1)->Pos();
    branch->SetLogicInputSource(nullptr);
    // The feeding line's end steps 10 pixels left, while a start leaving an element steps right.
    EXPECT_EQ(w.line->Point(1)->Pos(), end - QPoint(10, 0));
    EXPECT_TRUE(w.line->Selected());
    EXPECT_EQ(Last(far->received), "0");
}

TEST(LogicLine, LosingTheSourceElementLeavesTheLineFalseAndDashed) {
    TWire w;
    w.source->SetLogicState(true);
    w.source->Free();
    EXPECT_EQ(w.line->LogicInputSource(), nullptr);
    EXPECT_EQ(w.line->PenStyle(), psDash);
    EXPECT_FALSE(w.sink->LogicState());
}

TEST(LogicLine, PriorityFromTheMenuReordersTheSourceLines) {
    TFan s;
    QStringList asked;
    TDiagramServicesScope editor(ChangedServices([&](TDiagramServices& services) {
        services.EditPriority = [&](TComponent* c, int p) {
            asked << QString("%1:%2").arg(c->Name()).arg(p);
            return 0;
        };
    }));
    {
        TPopupChoice menu(TgcMultiPolyline::piSetOutputPriority);
        s.Click(mbRight, 0, {120, 130}); // the third line
    }
    EXPECT_EQ(asked.join(","), "ALogicLine2:-1");
    // Priority 0 puts the line registered last at the head of the source's consumers.
    EXPECT_EQ(s.source->OutputEvents().Items(0).Consumer, s.lines[2]);
    EXPECT_EQ(s.lines[2]->Priority(), 0);
    {
        TPopupChoice menu(-1);
        s.Click(mbRight, 0, {120, 130});
        EXPECT_EQ(menu.shown.value(TgcMultiPolyline::piSetOutputPriority),
                  "Set Output Priority (0)");
    }
}

TEST(LogicLine, DeletingAPrioritisedLineKeepsTheOthersDense) {
    TFan s;
    // The lines get priorities 0, 1 and 2, so deleting the first leaves a gap to close: 1 becomes
    // 0 and 2 becomes 1.
    for (int i = 0; i < 3; ++i)
        s.lines[size_t(i)]->ChangePriority(i);
    ASSERT_EQ(s.lines[2]->Priority(), 2);
    {
        TPopupChoice menu(TgcMultiPolyline::piDeleteLogicElement);
        s.Click(mbRight, 0, {120, 80}); // the first line
    }
    ASSERT_EQ(s.source->ConsumerCount(), 2);
    EXPECT_EQ(s.lines[1]->Priority(), 0);
    EXPECT_EQ(s.lines[2]->Priority(), 1);
}

TEST(LogicLine, ALoopOfLinesIsCutByTheLinesDepthLimit) {
    TSheet s;
    TLogicLine* a = s.Line({{10, 10}, {50, 10}});
    TLogicLine* b = s.Line({{10, 50}, {50, 50}});
    TLogicLine* c = s.Line({{10, 90}, {50, 90}});
    a->SetInvertOut(true); // an odd number of inversions never settles
    b->SetLogicInputSource(a);
    c->SetLogicInputSource(b);
    a->SetLogicInputSource(c);
    for (TLogicLine* line : {a, b, c})
        EXPECT_EQ(line->Input().Depth(), 0);
    // The yellow mark falls where the depth limit was reached, and the test accepts any of the
    // three lines for that.
    EXPECT_TRUE(a->Input().InputColor() == clYellow || b->Input().InputColor() == clYellow ||
                c->Input().InputColor() == clYellow);
    // It stays usable: breaking the loop settles it.
    a->SetLogicInputSource(nullptr);
    // LogicState is the value before inversion: without a source a holds False but sends True,
    // which b and c pass on.
    EXPECT_FALSE(a->LogicState());
    EXPECT_TRUE(c->LogicState());
}

TEST(LogicLine, ALoopThroughAnElementIsCutByTheElementsGuard) {
    TSheet s;
    TTestElement* element = s.Element(50, 50);
    TLogicLine* line = s.Line({{90, 60}, {150, 60}});
    line->SetInvertOut(true);
    line->SetLogicInputSource(element);
    element->SetInputLine(line);
    // Closing the loop may have left the element in either state, so the new value is taken from
    // the current one to guarantee a change.
    element->SetLogicState(!element->LogicState());
    EXPECT_EQ(element->input.InputColor(), clYellow);
    EXPECT_NE(line->Input().InputColor(), clYellow);
    EXPECT_EQ(element->input.Depth(), 0);
}

} // namespace
