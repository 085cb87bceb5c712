/*
 * Exercises the And, Or and voting gates as a user would: switches feed lines, line ends are
 * dropped on a gate, and right-clicks choose from its menus. Feed turns a list of states into
 * switches, lines and inputs, and a state then travels from switch to line to input to gate and on
 * to any output line. LeadYs and LastPoint observe the layout, the first in gate coordinates and
 * the second in those of the sheet. Expected positions build on the default place of a gate at
 * (200, 100) with a 50 by 50 body, so moving that default would break many of them.
 */
#include "GateDiagram.h"
#include "TLogicMultiAnd.h"
#include "TLogicMultiMooN.h"
#include "TLogicMultiOr.h"
#include "TestPrompter.h"
#include "TmoLogicInput.h"
#include "TmoLogicInputs.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

enum TKind { kAnd, kOr, kVote };

// Returns the common base so that tables of cases can treat the three kinds alike; what belongs to
// voting alone is reached by a dynamic_cast.
TLogicMultiGate* AddGate(TGateDiagram& diagram, TKind kind, int left = 200, int top = 100) {
    switch (kind) {
    case kAnd:
        return diagram.Add<TLogicMultiAnd>(left, top);
    case kOr:
        return diagram.Add<TLogicMultiOr>(left, top);
    case kVote:
        return diagram.Add<TLogicMultiMooN>(left, top);
    }
    // Not reached for the three kinds above; it gives the function a result on the path after the
    // switch.
    return nullptr;
}

// Drops the ends of new lines from switches in these states on the gate, one input each.
std::vector<TLogicLine*> Feed(TGateDiagram& diagram, TLogicMultiGate* gate,
                              const std::vector<bool>& states) {
    // Switches are stacked 40 apart, at 10, 50, 90 and so on. The count starts anew with each
    // call, so a second Feed on the same diagram begins at 10 again while its inputs join behind
    // those already there.
    std::vector<TLogicLine*> lines;
    for (bool state : states) {
        lines.push_back(diagram.Driver(state, 10 + 40 * int(lines.size())));
        // Ends are dropped one at a time, so input i belongs to states[i] on a gate that was
        // empty. DropEnd does nothing when the gate refuses the line, in which case the line is
        // returned without an input.
        DropEnd(gate, lines.back(), false);
    }
    return lines;
}

// Heights are relative to the top of the gate and come in input order, not sorted, so they also
// show that the order of inputs matches the order of leads.
std::vector<int> LeadYs(TLogicMultiGate* gate) {
    std::vector<int> ys;
    for (int i = 0; i < gate->LogicInputs()->Count(); ++i)
        ys.push_back(gate->LogicInputs()->Items(i)->LeadStart().y());
    return ys;
}

// A position on the sheet: a lead at 25 on a gate at (200, 100) expects its line to end at (200,
// 125).
QPoint LastPoint(TLogicLine* line) {
    return line->Point(line->PointCount() - 1)->Pos();
}

// With no inputs there is nothing False to spoil an And and nothing True to satisfy an Or. The
// vote has 0 True inputs against its default of 2 required. The bounds show that an empty gate
// still has its full 50 by 50 size.
TEST(MultiInputGates, WithoutInputsAndIsTrueOrAndVotingFalse) {
    const std::pair<TKind, bool> cases[] = {{kAnd, true}, {kOr, false}, {kVote, false}};
    for (const auto& [kind, state] : cases) {
        TGateDiagram diagram;
        TLogicMultiGate* gate = AddGate(diagram, kind);
        SCOPED_TRACE(gate->ClassName().toStdString());
        EXPECT_EQ(gate->LogicState(), state);
        EXPECT_EQ(gate->Output(), state);
        EXPECT_EQ(gate->BodyColor(), state ? clLime : clRed);
        EXPECT_EQ(gate->BoundsRect(), QRect(200, 100, 50, 50));
        EXPECT_EQ(gate->LogicInputs()->Count(), 0);
    }
}

// The number required matters to voting cases alone; the And and Or rows carry a 0 that is never
// set on the gate.
struct TGateCase {
    TKind kind;
    std::vector<bool> inputs;
    int numReqd;
    bool state;
};

TEST(MultiInputGates, GateFunctionsOverTheirInputs) {
    const TGateCase cases[] = {
        {kAnd, {true}, 0, true},
        {kAnd, {true, true, true}, 0, true},
        {kAnd, {true, false, true}, 0, false},
        {kOr, {false, false}, 0, false},
        {kOr, {false, false, true}, 0, true},
        {kVote, {true, true}, 2, true},
        {kVote, {true, false, true}, 2, true},
        {kVote, {true, false, false}, 2, false},
        {kVote, {true, true}, 3, false}, // more required than there are inputs
        {kVote, {true, true, true}, 3, true},
        {kVote, {false, false, false}, 1, false},
        {kVote, {false, true, false}, 1, true},
    };
    for (const TGateCase& c : cases) {
        TGateDiagram diagram;
        TLogicMultiGate* gate = AddGate(diagram, c.kind);
        // Set before feeding, so the gate works with the final number while its inputs join.
        if (auto* vote = dynamic_cast<TLogicMultiMooN*>(gate)) vote->SetNumReqd(c.numReqd);
        Feed(diagram, gate, c.inputs);
        SCOPED_TRACE(gate->ClassName().toStdString() + " with " + std::to_string(c.inputs.size()) +
                     " inputs, NumReqd " + std::to_string(c.numReqd));
        EXPECT_EQ(gate->LogicState(), c.state);
        // Input colours follow the single states whatever the gate's result is, which also
        // confirms that the lines were joined in the order given.
        for (int i = 0; i < int(c.inputs.size()); ++i)
            EXPECT_EQ(gate->LogicInputs()->Items(i)->InputColor(),
                      c.inputs[size_t(i)] ? clLime : clRed);
    }
}

// With the default of 2, the first True input is not enough and the second is. Raising the number
// to 3 must turn the output line False although no input changed, and the third True input brings
// it back.
TEST(MultiInputGates, VotingFollowsItsInputsAsTheyChange) {
    TGateDiagram diagram;
    auto* vote = diagram.Add<TLogicMultiMooN>(200, 100);
    auto lines = Feed(diagram, vote, {false, false, false});
    TLogicLine* out = diagram.LineFrom(vote);
    SwitchOf(lines[0])->SetLogicState(true);
    EXPECT_FALSE(out->LogicState());
    SwitchOf(lines[2])->SetLogicState(true);
    EXPECT_TRUE(out->LogicState());
    vote->SetNumReqd(3);
    EXPECT_FALSE(out->LogicState());
    SwitchOf(lines[1])->SetLogicState(true);
    EXPECT_TRUE(out->LogicState());
}

// The number expected after editing, where the gate starts from 7 in each case.
struct TNumReqdCase {
    QString answer; // empty: Cancel
    int numReqd;
    QString message; // empty: no message
};

TEST(MultiInputGates, NumReqdEditor) {
    // Whole numbers are brought into 1..9, so 0 and -3 become 1 and 12 becomes 9, and a leading
    // space is accepted. Text that is no whole number, the empty text included, raises a message
    // and leaves 2, the default, rather than the 7 from before.
    const TNumReqdCase cases[] = {
        {"3", 3, {}},
        {"0", 1, {}},
        {"12", 9, {}},
        {"-3", 1, {}},
        {" 5", 5, {}},
        {"abc", 2, "abc is not a valid number\rEConvertError\r'abc' is not a valid integer value"},
        {"", 2, " is not a valid number\rEConvertError\r'' is not a valid integer value"},
        {"4.5", 2, "4.5 is not a valid number\rEConvertError\r'4.5' is not a valid integer value"},
    };
    for (const TNumReqdCase& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        TGateDiagram diagram;
        auto* vote = diagram.Add<TLogicMultiMooN>(200, 100);
        // Neither the default nor any of the expected results, so a number left untouched cannot
        // pass for a correct one.
        vote->SetNumReqd(7);
        // The prompter is shared between cases, so old questions are cleared first. Answers must
        // be lined up before the click, because menu, editor and message all run inside MouseDown.
        TestPrompter().ClearQuestions();
        TestPrompter().ExpectInput(c.answer);
        if (!c.message.isEmpty()) TestPrompter().ExpectMessage(mbOK);
        TMenuChoice choice("Set number of required inputs");
        vote->MouseDown(mbRight, 0, 30, 20);
        // Guards the call to front() below, which needs at least one question.
        ASSERT_FALSE(TestPrompter().Questions().empty());
        const TQuestion& asked = TestPrompter().Questions().front();
        EXPECT_EQ(asked.caption, "Value Editor");
        EXPECT_EQ(asked.prompt, "Enter a new M value (1..9) for " + vote->Name());
        EXPECT_EQ(asked.text, "7");
        EXPECT_EQ(vote->NumReqd(), c.numReqd);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(TestPrompter().LastQuestion().prompt, c.message);
        }
        // One question is the editor itself; a failed conversion adds the message as a second.
        EXPECT_EQ(int(TestPrompter().Questions().size()), c.message.isEmpty() ? 1 : 2);
    }
}

// Calls the menu item's handler directly, without a menu. Cancelling differs from entering
// unreadable text: the 4 stays and is not replaced by the default.
TEST(MultiInputGates, NumReqdEditorCancelledKeepsTheNumber) {
    TGateDiagram diagram;
    auto* vote = diagram.Add<TLogicMultiMooN>(200, 100);
    vote->SetNumReqd(4);
    TestPrompter().ExpectCancel(TQuestionKind::Input);
    vote->SetNumReqdClick();
    EXPECT_EQ(vote->NumReqd(), 4);
}

// A line that counts the values it is handed.
class TCountingLine : public TLogicLine {
public:
    using TLogicLine::TLogicLine;
    int received = 0;
    // Passes the value through unchanged, so the line still shows the state of the gate while its
    // deliveries are counted.
    bool Evaluate(bool value) override {
        ++received;
        return value;
    }
};

// Three True inputs satisfy both 2 and 3, so the state stays True, yet the change of number must
// reach the line once. Setting 3 again changes nothing and must send nothing, so the count stays
// at 1.
TEST(MultiInputGates, ANewNumReqdIsSentToEveryLineEvenWhenTheStateStays) {
    TGateDiagram diagram;
    auto* vote = diagram.Add<TLogicMultiMooN>(200, 100);
    Feed(diagram, vote, {true, true, true});
    // Made by hand, since CreateLine of the host does not make this class; host and points must
    // therefore be set here. The first point is the gate's output at (250, 125).
    auto* out = new TCountingLine(diagram.root.get());
    out->SetHost(diagram.sheets[0].host);
    out->SetPoints({{250, 125}, {300, 125}});
    out->SetLogicInputSource(vote);
    ASSERT_TRUE(out->LogicState());
    // Values received while the line was being bound do not count.
    out->received = 0;
    vote->SetNumReqd(3);
    EXPECT_EQ(out->received, 1);
    vote->SetNumReqd(3);
    EXPECT_EQ(out->received, 1);
    EXPECT_TRUE(out->LogicState());
}

TEST(MultiInputGates, ThreeInputsAtTenTwentyFiveFortyAndTheMiddleLineDestroyed) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiOr>(200, 100);
    auto lines = Feed(diagram, gate, {false, true, false});
    // Up to four inputs share the span from 10 to 40 evenly: three are 15 apart, two lie at its
    // ends.
    EXPECT_EQ(LeadYs(gate), (std::vector<int>{10, 25, 40}));
    EXPECT_EQ(LastPoint(lines[1]), QPoint(200, 125));
    ASSERT_TRUE(gate->LogicState());
    // Emptied so that the last text below stems from destroying the line and not from the drops.
    diagram.status.clear();

    // Destroying a line removes the input it fed. The third input moves up to index 1 but keeps
    // its lead at 40, so its line stays at 140, and with the only True input gone the Or gate
    // falls to False.
    TComponent::Free(lines[1]);
    ASSERT_EQ(gate->LogicInputs()->Count(), 2);
    EXPECT_EQ(LeadYs(gate), (std::vector<int>{10, 40}));
    EXPECT_EQ(gate->Height(), 50);
    EXPECT_EQ(gate->LogicInputs()->Items(1)->LogicInputSource(), lines[2]);
    EXPECT_EQ(LastPoint(lines[2]), QPoint(200, 140));
    EXPECT_FALSE(gate->LogicState());
    EXPECT_EQ(diagram.status.back(), "Output position X = 250, Y = 125");
}

// Four inputs fill the least height at 10 apart. Beyond that each adds 10: five give a height of
// 60 and six give 70. The output sits at half the height, so at 60 it moves from 125 to 130 and
// must pull the line already attached to it along.
TEST(MultiInputGates, AFifthAndASixthInputGrowTheGate) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiAnd>(200, 100);
    TLogicLine* out = diagram.LineFrom(gate);
    auto lines = Feed(diagram, gate, {true, true, true, true});
    EXPECT_EQ(LeadYs(gate), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(gate->Height(), 50);

    auto fifth = Feed(diagram, gate, {true});
    EXPECT_EQ(gate->Height(), 60);
    EXPECT_EQ(LeadYs(gate), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(gate->OutputPoint(), QPoint(250, 130));
    EXPECT_EQ(out->Point(0)->Pos(), QPoint(250, 130)); // the output line follows
    EXPECT_EQ(LastPoint(fifth[0]), QPoint(200, 150));
    EXPECT_TRUE(gate->LogicState());

    Feed(diagram, gate, {false});
    EXPECT_EQ(gate->Height(), 70);
    EXPECT_EQ(LeadYs(gate).back(), 60);
    EXPECT_FALSE(gate->LogicState());
}

TEST(MultiInputGates, ALineStartDroppedOnAGateIsFedByIt) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiAnd>(200, 100);
    TLogicLine* line = diagram.sheets[0].host->CreateLine({{400, 300}, {450, 300}});
    // The start of a line, dropped on the body, makes the gate its source instead of adding an
    // input. As an And without inputs is True, the line turns True.
    DropEnd(gate, line, true, 40, 10);
    EXPECT_EQ(line->LogicInputSource(), gate);
    EXPECT_EQ(gate->LogicInputs()->Count(), 0);
    EXPECT_TRUE(line->LogicState());
}

// The point is in gate coordinates; a marked value of -1 stands for no input marked.
struct TRightClick {
    int x, y;
    TShiftState shift;
    const char* menu; // "output", "input" or nothing
    int marked;       // the input marked while the menu is open
};

TEST(MultiInputGates, RightClickOpensTheOutputMenuOrTheInputMenuOfTheLeadHit) {
    // The leads are at 10, 25 and 40. Clicks up to 4 away still hit, as 6 does for the first and
    // 44 for the third, while 32 and 17 are at least 7 from any lead and open nothing. From x = 16
    // on the click counts as the body. Ctrl or a double click opens no menu at either place.
    const TRightClick cases[] = {
        {16, 25, 0, "output", -1},    {45, 25, 0, "output", -1},     {25, 2, 0, "output", -1},
        {5, 25, 0, "input", 1},       {14, 28, 0, "input", 1},       {0, 6, 0, "input", 0},
        {5, 44, 0, "input", 2},       {5, 32, 0, nullptr, -1},       {5, 17, 0, nullptr, -1},
        {5, 25, ssCtrl, nullptr, -1}, {45, 25, ssCtrl, nullptr, -1}, {5, 25, ssDouble, nullptr, -1},
    };
    for (const TRightClick& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        TGateDiagram diagram;
        auto* gate = diagram.Add<TLogicMultiOr>(200, 100);
        Feed(diagram, gate, {false, false, false});
        TMenuChoice choice;
        int markedWhileOpen = -1;
        // Runs while the menu is open, the one moment at which the mark can be seen, as it is gone
        // when MouseDown returns.
        choice.onOpen = [&](TPopupMenu*) {
            if (TmoLogicInput* marked = gate->LogicInputs()->FirstMarked())
                markedWhileOpen = marked->Index();
        };
        gate->MouseDown(mbRight, c.shift, c.x, c.y);
        if (!c.menu) {
            EXPECT_TRUE(choice.opened.empty());
            continue;
        }
        ASSERT_EQ(choice.opened.size(), 1u);
        EXPECT_EQ(choice.opened[0], QString(c.menu) == "output" ? gate->Menu() : gate->InputMenu());
        EXPECT_EQ(markedWhileOpen, c.marked);
        EXPECT_EQ(gate->LogicInputs()->FirstMarked(), nullptr); // cleared once closed
    }
}

// Run mode disables whatever would alter the diagram and leaves the two inverting items enabled.
// Going back to design mode must enable the input menu's items again. The vote's own item comes
// after those shared with the other gates.
TEST(MultiInputGates, MenusAndTheirDesignOnlyItems) {
    TGateDiagram diagram;
    auto* vote = diagram.Add<TLogicMultiMooN>(200, 100);
    auto* gate = diagram.Add<TLogicMultiAnd>(300, 100);
    EXPECT_EQ(MenuListing(gate->Menu()),
              (QStringList{"Invert Output", "Add Output LogicLine", "Delete LogicElement"}));
    EXPECT_EQ(MenuListing(vote->Menu()),
              (QStringList{"Invert Output", "Add Output LogicLine", "Delete LogicElement",
                           "Set number of required inputs"}));
    EXPECT_EQ(MenuListing(vote->InputMenu()), (QStringList{"Invert Input", "Move Input Up",
                                                           "Move Input Down", "Disconnect Input"}));
    vote->SetLogicMode(lmRun);
    EXPECT_EQ(MenuListing(vote->Menu()),
              (QStringList{"Invert Output", "-Add Output LogicLine", "-Delete LogicElement",
                           "-Set number of required inputs"}));
    EXPECT_EQ(
        MenuListing(vote->InputMenu()),
        (QStringList{"Invert Input", "-Move Input Up", "-Move Input Down", "-Disconnect Input"}));
    vote->SetLogicMode(lmDesign);
    EXPECT_EQ(MenuListing(vote->InputMenu()), (QStringList{"Invert Input", "Move Input Up",
                                                           "Move Input Down", "Disconnect Input"}));
}

// A right-click on the lead of input index that chooses caption from the input menu.
void ChooseForInput(TLogicMultiGate* gate, int index, const QString& caption) {
    // The choice must be alive during the click, because the menu opens inside MouseDown. The
    // height is read from the lead at that moment, so the helper still hits its input after others
    // have moved.
    TMenuChoice choice(caption);
    gate->MouseDown(mbRight, 0, 5, gate->LogicInputs()->Items(index)->LeadStart().y());
}

TEST(MultiInputGates, MovingInputsUpAndDownTakesTheirLinesAlong) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiAnd>(200, 100);
    auto lines = Feed(diagram, gate, {true, false, true});
    auto sourceAt = [&](int i) { return gate->LogicInputs()->Items(i)->LogicInputSource(); };

    // The lines start in the order 0, 1, 2. Moving the last input up gives 0, 2, 1, and moving the
    // first one down then gives 2, 0, 1. The leads stay where they are and the line ends change
    // places.
    ChooseForInput(gate, 2, "Move Input Up");
    EXPECT_EQ(sourceAt(1), lines[2]);
    EXPECT_EQ(sourceAt(2), lines[1]);
    EXPECT_EQ(LastPoint(lines[2]), QPoint(200, 125));
    EXPECT_EQ(LastPoint(lines[1]), QPoint(200, 140));

    ChooseForInput(gate, 0, "Move Input Down");
    EXPECT_EQ(sourceAt(0), lines[2]);
    EXPECT_EQ(sourceAt(1), lines[0]);
    EXPECT_FALSE(gate->LogicState());

    // At the ends nothing moves, but the lines are attached again and the position reported.
    lines[0]->MovePointTo(-1, 150, 150);
    diagram.status.clear();
    ChooseForInput(gate, 0, "Move Input Up");
    ChooseForInput(gate, 2, "Move Input Down");
    EXPECT_EQ(sourceAt(0), lines[2]);
    EXPECT_EQ(sourceAt(2), lines[1]);
    EXPECT_EQ(LastPoint(lines[0]), QPoint(200, 125));
    // One text for each of the two clicks, although neither changed the order.
    EXPECT_EQ(diagram.status, (QStringList{"Output position X = 250, Y = 125",
                                           "Output position X = 250, Y = 125"}));
}

// Unlike destroying the line, this keeps it: it loses its consumer and its end steps 10 to the
// left, from (200, 125) to (190, 125). The input is removed all the same, and the two True ones
// left make the gate True.
TEST(MultiInputGates, DisconnectInputUnbindsAndDeletesTheMarkedInput) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiAnd>(200, 100);
    auto lines = Feed(diagram, gate, {true, false, true});
    ASSERT_FALSE(gate->LogicState());
    ChooseForInput(gate, 1, "Disconnect Input");
    ASSERT_EQ(gate->LogicInputs()->Count(), 2);
    EXPECT_EQ(gate->InputCount(), 2);
    EXPECT_EQ(LeadYs(gate), (std::vector<int>{10, 40}));
    EXPECT_EQ(LastPoint(lines[1]), QPoint(190, 125)); // its loose end moved aside
    EXPECT_EQ(lines[1]->ConsumerCount(), 0);
    EXPECT_EQ(LastPoint(lines[2]), QPoint(200, 140));
    EXPECT_TRUE(gate->LogicState());
}

TEST(MultiInputGates, InvertingOneInputFlipsTheGateAndInvertOutResends) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiAnd>(200, 100);
    Feed(diagram, gate, {true, false, true});
    TLogicLine* out = diagram.LineFrom(gate);
    ASSERT_FALSE(out->LogicState());
    // The middle input is the only False one, so inverting it makes all three True and the gate
    // with them.
    ChooseForInput(gate, 1, "Invert Input");
    EXPECT_TRUE(gate->LogicInputs()->Items(1)->Invert());
    EXPECT_TRUE(gate->LogicInputs()->Items(1)->EffectiveInput());
    EXPECT_EQ(gate->LogicInputs()->Items(1)->InputColor(), clLime);
    EXPECT_TRUE(out->LogicState());

    TMenuChoice choice("Invert Output");
    // At x = 40 the click is on the body and opens the output menu. Inverting the output changes
    // what the line receives but not the gate's LogicState, which stays True.
    gate->MouseDown(mbRight, 0, 40, 25);
    EXPECT_TRUE(gate->InvertOut());
    EXPECT_FALSE(out->LogicState());
    EXPECT_TRUE(gate->LogicState());
}

TEST(MultiInputGates, ALineFeedingTwoInputsTakesBothAlongWhenDestroyed) {
    TGateDiagram diagram;
    auto* gate = diagram.Add<TLogicMultiOr>(200, 100);
    TLogicLine* both = diagram.Driver(true);
    auto others = Feed(diagram, gate, {false});
    // Dropping the same line twice yields two inputs with one source. Destroying it must remove
    // both, which would fail if the search for its inputs ended at the first one found; the False
    // input of the other line remains.
    DropEnd(gate, both, false);
    DropEnd(gate, both, false);
    ASSERT_EQ(gate->LogicInputs()->Count(), 3);
    TComponent::Free(both);
    ASSERT_EQ(gate->LogicInputs()->Count(), 1);
    EXPECT_EQ(gate->LogicInputs()->Items(0)->LogicInputSource(), others[0]);
    EXPECT_FALSE(gate->LogicState());
}

TEST(MultiInputGates, PaintsTheMarkedLeadWiderAndTheVotingLetters) {
    TGateDiagram diagram;
    auto* vote = diagram.Add<TLogicMultiMooN>(200, 100);
    Feed(diagram, vote, {true, false});
    QImage marked;
    TMenuChoice choice;
    // The picture has to be taken while the menu is open, because the mark is cleared before the
    // plain picture is grabbed.
    choice.onOpen = [&](TPopupMenu*) { marked = vote->grab().toImage(); };
    vote->MouseDown(mbRight, 0, 5, 10);
    const QImage plain = vote->grab().toImage();
    EXPECT_EQ(plain.pixelColor(5, 10), ColorToQColor(clLime));
    EXPECT_EQ(plain.pixelColor(5, 40), ColorToQColor(clRed));
    EXPECT_EQ(plain.pixelColor(15, 3), ColorToQColor(clRed)); // body: 1 of 2 required
    // Counts lime pixels in the five rows around a lead at x = 5, which gives the thickness of the
    // lead there: 1 when plain, 2 when marked.
    auto limeAround = [](const QImage& image, int y) {
        int lime = 0;
        for (int dy = -2; dy <= 2; ++dy)
            lime += image.pixelColor(5, y + dy) == ColorToQColor(clLime);
        return lime;
    };
    EXPECT_EQ(limeAround(plain, 10), 1);
    EXPECT_EQ(limeAround(marked, 10), 2); // two pixels wide while the menu is open
    // Letters and the number in the middle of the body.
    int dark = 0;
    // Columns 16 to 33 lie within the body. Its plain red has a lightness of 127 and is not
    // counted, so the dark pixels come from what is drawn over it; asking for more than 20 avoids
    // tying the test to one font.
    for (int y = 0; y < vote->Height(); ++y)
        for (int x = 16; x < 34; ++x)
            if (plain.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 20);
}

} // namespace
