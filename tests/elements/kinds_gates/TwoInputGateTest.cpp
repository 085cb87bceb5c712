/*
 * Checks the AND, OR and set-reset gates through their shared base TLogicBinaryGate: defaults,
 * inversion, truth tables, memory, menus, line drops and painting. A test starts from its own
 * TGateDiagram, puts a gate on it and in many cases feeds it with lines from Driver. A change made
 * at the switch behind a driver line runs through that line into the gate and on to a line taken
 * from its output, so results are read at the gate and, where it matters, at the outgoing line
 * too. Nothing is waited for: the state is expected to be right as soon as the setter or menu call
 * returns.
 */
#include "GateDiagram.h"
#include "TLogicAnd.h"
#include "TLogicOr.h"
#include "TLogicSetReset.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

enum TKind { kAnd, kOr, kSetReset };

// Hands back the base pointer so that table-driven tests can treat the three kinds alike. The
// nullptr after the switch is reached just for a value outside TKind; callers use the result
// unchecked, so a new kind needs a case here before it appears in a table.
TLogicBinaryGate* AddGate(TGateDiagram& diagram, TKind kind, int left = 200, int top = 100) {
    switch (kind) {
    case kAnd:
        return diagram.Add<TLogicAnd>(left, top);
    case kOr:
        return diagram.Add<TLogicOr>(left, top);
    case kSetReset:
        return diagram.Add<TLogicSetReset>(left, top);
    }
    return nullptr;
}

TEST(TwoInputGates, NewGateIs50By50At50x50FalseInDesignMode) {
    TGateDiagram diagram;
    // Constructed directly instead of through Add, which takes a position, so the bounds seen
    // below are the constructor's own.
    const std::vector<TLogicBinaryGate*> gates{new TLogicAnd(diagram.root.get()),
                                               new TLogicOr(diagram.root.get()),
                                               new TLogicSetReset(diagram.root.get())};
    for (TLogicBinaryGate* gate : gates) {
        EXPECT_EQ(gate->BoundsRect(), QRect(50, 50, 50, 50));
        EXPECT_FALSE(gate->LogicState());
        EXPECT_EQ(gate->BodyColor(), clRed);
        EXPECT_EQ(gate->LogicMode(), lmDesign);
        // The output sits on the right edge at half height: 50 + 50 = 100 and 50 + 25 = 75. The
        // inputs lie on the left edge, 10 and 40 pixels below the top.
        EXPECT_EQ(gate->OutputPoint(), QPoint(100, 75));
        EXPECT_EQ(gate->InputPoint(0), QPoint(50, 60));
        EXPECT_EQ(gate->InputPoint(1), QPoint(50, 90));
    }
}

// Unbound inputs read False; inversion makes them True.
struct TInversionCase {
    TKind kind;
    bool invert1, invert2;
    bool state;
};

TEST(TwoInputGates, UnboundInputsReadFalseUnlessInverted) {
    // An inverted unbound input counts as True. For the set-reset, inverting input 1 therefore
    // sets it, and inverting both leaves it False because reset wins over set.
    const TInversionCase cases[] = {
        {kAnd, false, false, false},    {kAnd, true, false, false},
        {kAnd, true, true, true},       {kOr, false, false, false},
        {kOr, false, true, true},       {kSetReset, true, false, true},
        {kSetReset, true, true, false}, {kSetReset, false, true, false},
    };
    for (const TInversionCase& c : cases) {
        TGateDiagram diagram;
        TLogicBinaryGate* gate = AddGate(diagram, c.kind);
        SCOPED_TRACE(gate->ClassName().toStdString() + " " + std::to_string(c.invert1) +
                     std::to_string(c.invert2));
        gate->SetInvert1(c.invert1);
        gate->SetInvert2(c.invert2);
        EXPECT_EQ(gate->LogicState(), c.state);
        // The input colour shows the value after inversion, so an unbound input turns lime once it
        // is inverted.
        EXPECT_EQ(gate->Input(0).InputColor(), c.invert1 ? clLime : clRed);
        EXPECT_EQ(gate->Input(1).InputColor(), c.invert2 ? clLime : clRed);
    }
}

struct TTruthCase {
    TKind kind;
    bool in1, in2;
    bool state;
};

TEST(TwoInputGates, AndAndOrOfTheirWiredInputs) {
    const TTruthCase cases[] = {
        {kAnd, false, false, false}, {kAnd, true, false, false}, {kAnd, false, true, false},
        {kAnd, true, true, true},    {kOr, false, false, false}, {kOr, true, false, true},
        {kOr, false, true, true},    {kOr, true, true, true},
    };
    for (const TTruthCase& c : cases) {
        TGateDiagram diagram;
        TLogicBinaryGate* gate = AddGate(diagram, c.kind);
        // The state is checked after both bindings. With one line bound the other input still
        // reads False, so an AND fed True and True can become True no earlier than the second
        // call.
        gate->SetLogicInputSource1(diagram.Driver(c.in1, 10));
        gate->SetLogicInputSource2(diagram.Driver(c.in2, 60));
        EXPECT_EQ(gate->LogicState(), c.state)
            << gate->ClassName().toStdString() << " " << c.in1 << c.in2;
        EXPECT_EQ(gate->Input(0).InputColor(), c.in1 ? clLime : clRed);
        EXPECT_EQ(gate->Input(1).InputColor(), c.in2 ? clLime : clRed);
        EXPECT_EQ(gate->BodyColor(), c.state ? clLime : clRed);
    }
}

// A pushbutton on S and one on R, pressed and released in turn.
TEST(TwoInputGates, SetResetIsSetByAPulseStaysSetAndResetDominates) {
    // The switch positions for one step, and the state expected once both have been applied. The
    // steps share one gate, so a row depends on the rows before it.
    struct TStep {
        bool set, reset;
        bool state;
    };
    // Row 3 repeats the inputs of row 1 but expects True, because row 2 set the memory. In row 8
    // reset is released while set is still held, which sets the gate again.
    const TStep steps[] = {
        {false, false, false}, {true, false, true}, {false, false, true}, // set, stays set
        {false, true, false},  {true, true, false}, {false, true, false}, // reset dominates
        {true, true, false},   {true, false, true}, {true, true, false},  {false, false, false},
    };
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicSetReset>(200, 100);
    TLogicLine* s = diagram.Driver(false, 10);
    TLogicLine* r = diagram.Driver(false, 60);
    gate->SetLogicInputSource1(s);
    gate->SetLogicInputSource2(r);
    // The outgoing line proves that a change of the memory is also sent on, not just stored in the
    // gate.
    TLogicLine* out = diagram.LineFrom(gate);
    int step = 0;
    for (const TStep& t : steps) {
        // S has to be switched before R. Going from the ninth row (True, True) to the tenth
        // (False, False), S drops while R still holds the gate False, so it stays False. With R
        // released first, the S still held would set the gate and the last row would fail.
        SwitchOf(s)->SetLogicState(t.set);
        SwitchOf(r)->SetLogicState(t.reset);
        EXPECT_EQ(gate->LogicState(), t.state) << "step " << step;
        EXPECT_EQ(out->LogicState(), t.state) << "step " << step;
        ++step;
    }
}

TEST(TwoInputGates, InvertOutOnASetResetInvertsOnlyTheOutput) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicSetReset>(200, 100);
    TLogicLine* s = diagram.Driver(true);
    // Binding a True line sets the gate and the next call takes S away again. The True seen on the
    // outgoing line then comes from the memory alone, which is what the inversion must leave
    // untouched.
    gate->SetLogicInputSource1(s);
    SwitchOf(s)->SetLogicState(false);
    TLogicLine* out = diagram.LineFrom(gate);
    ASSERT_TRUE(out->LogicState());

    // The choice has to exist before Popup runs, since it decides which item the opened menu
    // picks.
    TMenuChoice choice("Invert Output");
    gate->Menu()->Popup({});
    EXPECT_TRUE(gate->InvertOut());
    EXPECT_TRUE(gate->LogicState()); // the memory stays set
    EXPECT_FALSE(gate->Output());
    EXPECT_FALSE(out->LogicState());
    // The body keeps showing the memory, while the output colour follows the inverted value that
    // the line carries.
    EXPECT_EQ(gate->BodyColor(), clLime);
    EXPECT_EQ(gate->OutputColor(), clRed);
}

TEST(TwoInputGates, DisconnectingATrueInputOfAnOrMakesItFalseAtOnce) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicOr>(200, 100);
    TLogicLine* line = diagram.Driver(true);
    gate->SetLogicInputSource1(line);
    ASSERT_TRUE(gate->LogicState());
    // Taken before the menu runs, because disconnecting moves this very point: the loose end is
    // expected 10 pixels further left afterwards.
    const QPoint end = line->Point(line->PointCount() - 1)->Pos();

    TMenuChoice choice("Disconnect Input 1");
    gate->Menu()->Popup({});
    EXPECT_EQ(gate->LogicInputSource1(), nullptr);
    EXPECT_FALSE(gate->LogicState());
    EXPECT_EQ(line->Point(line->PointCount() - 1)->Pos(), end - QPoint(10, 0));
}

TEST(TwoInputGates, MenuItemsAndTheirDesignOnlyItems) {
    TGateDiagram diagram;
    TLogicBinaryGate* gate = AddGate(diagram, kSetReset);
    // Expected captions in menu order. In the Run mode listing below, a leading "-" marks the four
    // items tied to Design mode: both disconnects, adding an output line and deleting.
    const QStringList design{"Invert Input 1",     "Invert Input 2",     "Invert Output",
                             "Disconnect Input 1", "Disconnect Input 2", "Add Output LogicLine",
                             "Delete LogicElement"};
    EXPECT_EQ(MenuListing(gate->Menu()), design);
    gate->SetLogicMode(lmRun);
    EXPECT_EQ(
        MenuListing(gate->Menu()),
        (QStringList{"Invert Input 1", "Invert Input 2", "Invert Output", "-Disconnect Input 1",
                     "-Disconnect Input 2", "-Add Output LogicLine", "-Delete LogicElement"}));
    // Inverting stays possible in Run mode.
    TMenuChoice choice("Invert Input 2");
    gate->Menu()->Popup({});
    EXPECT_TRUE(gate->Invert2());
    // Going back to Design mode must restore the full listing, so the marks depend on the current
    // mode and not on an earlier switch to Run.
    gate->SetLogicMode(lmDesign);
    EXPECT_EQ(MenuListing(gate->Menu()), design);
}

TEST(TwoInputGates, LineEndsDropOnTheUpperOrLowerHalf) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicAnd>(200, 100);
    TLogicLine* upper = diagram.Driver(true, 10);
    TLogicLine* lower = diagram.Driver(true, 60);
    // The last two arguments are a position inside the gate. The gate is 50 high, so y = 24 is the
    // last row of the upper half and y = 25 the first of the lower; the pair pins the boundary
    // between input 1 and input 2. The false says that the end of the line is dropped, not its
    // start.
    DropEnd(gate, upper, false, 3, 24);
    DropEnd(gate, lower, false, 3, 25);
    EXPECT_EQ(gate->LogicInputSource1(), upper);
    EXPECT_EQ(gate->LogicInputSource2(), lower);
    EXPECT_TRUE(gate->LogicState());
    // The line ends are attached to the input points.
    EXPECT_EQ(upper->Point(upper->PointCount() - 1)->Pos(), QPoint(200, 110));
    // Input 2 lies 40 pixels below the top of the gate: 100 + 40 = 140.
    EXPECT_EQ(lower->Point(lower->PointCount() - 1)->Pos(), QPoint(200, 140));

    // A second line on input 2 replaces the first, whose loose end jumps 10 pixels left.
    TLogicLine* other = diagram.Driver(false, 110);
    // This line carries False, so the AND dropping to False at the end shows that input 2 now
    // listens to the new line.
    DropEnd(gate, other, false, 3, 45);
    EXPECT_EQ(gate->LogicInputSource2(), other);
    EXPECT_EQ(lower->Point(lower->PointCount() - 1)->Pos(), QPoint(190, 140));
    EXPECT_TRUE(lower->Selected());
    EXPECT_FALSE(gate->LogicState());
}

TEST(TwoInputGates, ALineStartDroppedOnAGateIsFedByIt) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicOr>(200, 100);
    // With input 1 inverted and unbound the OR is True without a driver, so the dropped line has a
    // True to pick up.
    gate->SetInvert1(true);
    TLogicLine* line = diagram.sheets[0].host->CreateLine({{400, 300}, {450, 300}});
    DropEnd(gate, line, true, 40, 10);
    EXPECT_EQ(line->LogicInputSource(), gate);
    // The start leaves (400, 300) for the gate's output point: 200 + 50 = 250 and 100 + 25 = 125.
    EXPECT_EQ(line->Point(0)->Pos(), QPoint(250, 125));
    EXPECT_TRUE(line->LogicState());
}

TEST(TwoInputGates, EveryPositionBroadcastShowsTheOutputPoint) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicAnd>(200, 100);
    diagram.LineFrom(gate);
    // Taking a line from the gate has already reported the position, so the last status entry is
    // checked before the gate moves.
    EXPECT_EQ(diagram.status.back(), "Output position X = 250, Y = 125");
    gate->SetBounds(300, 205, 50, 50);
    // Called after SetBounds so that the text is built from the new place: 300 + 50 = 350 and 205
    // + 25 = 230.
    gate->BroadcastOutputPosition();
    EXPECT_EQ(diagram.status.back(), "Output position X = 350, Y = 230");
}

// What a user sees: the body in the state's colour, the leads in their own.
TEST(TwoInputGates, PaintsLeadsAndBodyInTheirColours) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicAnd>(200, 100);
    // Two inverted unbound inputs make the AND True without wiring, so body, leads and circles are
    // all expected in lime.
    gate->SetInvert1(true);
    gate->SetInvert2(true);
    ASSERT_TRUE(gate->LogicState());
    const QImage image = gate->grab().toImage();
    EXPECT_EQ(image.pixelColor(16, 3), ColorToQColor(clLime));  // the bar of the body
    EXPECT_EQ(image.pixelColor(12, 10), ColorToQColor(clLime)); // input 1 lead after its circle
    int circle = 0;                                             // the inversion circle's left edge
    // Input 1 enters at y = 10, so rows 5 to 14 span its circle. One lime pixel at x = 0 is
    // enough, which leaves open exactly how the curve is rasterised.
    for (int y = 5; y < 15; ++y)
        circle += image.pixelColor(0, y) == ColorToQColor(clLime);
    EXPECT_GT(circle, 0);
    EXPECT_EQ(image.pixelColor(40, 25), ColorToQColor(clLime)); // output lead
    EXPECT_EQ(image.pixelColor(5, 25), ColorToQColor(clWhite)); // background
}

} // namespace
