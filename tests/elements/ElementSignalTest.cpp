/*
 * Checks how a logic value travels from an element through the lines on its output to the inputs
 * they feed. The tests build small circuits on a TElementSheet, change a state or a connection,
 * and then read states, colours and the values recorded in Evaluate. Delivery happens inside the
 * call that causes it, so no event loop runs here. Connecting a line delivers a value by itself,
 * so tests that look at received values either clear the record after wiring or count that
 * delivery. Further tests cover feedback, the order of output lines and the menu items usable in
 * run mode.
 */
#include "ElementSheet.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementSignal, EveryFamilyStartsFalseAndRedInDesignMode) {
    TElementSheet sheet;
    TLogicElement* elements[] = {sheet.Add<TTestNot>(0, 0), sheet.Add<TTestAnd>(0, 0),
                                 sheet.Add<TTestMulti>(0, 0), sheet.Add<TTestConnector>(0, 0)};
    for (TLogicElement* e : elements) {
        SCOPED_TRACE(e->ClassName().toStdString());
        EXPECT_FALSE(e->LogicState());
        EXPECT_FALSE(e->Output());
        EXPECT_EQ(e->OutputColor(), clRed);
        EXPECT_EQ(e->BodyColor(), clRed);
        EXPECT_EQ(e->LogicMode(), lmDesign);
        EXPECT_TRUE(e->SnapOn());
        EXPECT_EQ(e->GridSize(), 5);
        for (int i = 0; i < e->InputCount(); ++i) {
            // A connector or a multi-input element may have any number of inputs here; the loop
            // asks InputCount() and so also holds for a family that has none yet.
            EXPECT_EQ(e->Input(i).InputColor(), clRed);
            EXPECT_EQ(e->InputSource(i), nullptr);
        }
    }
}

TEST(ElementSignal, AChangeWithoutConsumersOnlyChangesColours) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(50, 50);
    EXPECT_EQ(e->DarkColor(), clMaroon);
    EXPECT_EQ(e->FaceColor(), TLogicUnaryOp::kSoftRed);
    e->SetLogicState(true);
    EXPECT_EQ(e->OutputColor(), clLime);
    EXPECT_EQ(e->BodyColor(), clLime);
    EXPECT_EQ(e->DarkColor(), clGreen);
    EXPECT_EQ(e->FaceColor(), TLogicUnaryOp::kSoftGreen);
    EXPECT_EQ(e->ConsumerCount(), 0);
    // Output inversion: the output colour follows the output, the body the state.
    e->SetInvertOut(true);
    EXPECT_EQ(e->OutputColor(), clRed);
    EXPECT_EQ(e->BodyColor(), clLime);
}

TEST(ElementSignal, RepeatedStateIsIgnoredButAnInversionResendsToEveryConsumer) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(50, 50);
    auto* a = sheet.Add<TTestBuffer>(200, 50);
    auto* b = sheet.Add<TTestBuffer>(200, 150);
    sheet.Wire(source, a);
    sheet.Wire(source, b);
    source->SetLogicState(true);
    // Wiring and the first change have already delivered values; without clearing, they would hide
    // what the next two steps send.
    a->received.clear();
    b->received.clear();

    source->SetLogicState(true);
    EXPECT_TRUE(a->received.isEmpty());

    // The state stays True while the output turns from True to False, so both consumers are handed
    // a single False.
    source->InvertOutputClick();
    EXPECT_EQ(a->received.join(""), "0");
    EXPECT_EQ(b->received.join(""), "0");
    EXPECT_FALSE(a->LogicState());
}

// A line that counts the values it is handed.
class TCountingLine : public TLogicLine {
public:
    using TLogicLine::TLogicLine;
    QStringList received;
    bool Evaluate(bool v) override {
        received << (v ? "1" : "0");
        return v;
    }
};

TEST(ElementSignal, ASecondOutputLineResendsTheOutputToTheFirst) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(50, 50);
    // CreateLine() hands back a TLogicLine, so the counting line is built by hand. It needs its
    // host and points before it is bound to the source; the root owns it and frees it with the
    // sheet.
    auto* first = new TCountingLine(sheet.root.get());
    first->SetHost(sheet.host);
    first->SetPoints({{80, 60}, {120, 60}});
    first->SetLogicInputSource(source);
    source->SetLogicState(true);
    // The 0 comes from binding the line to a source that is still False, the 1 from the change of
    // state.
    EXPECT_EQ(first->received.join(""), "01");
    // Binding another line makes the source send its output to its consumers again, so the first
    // line gets a second 1 although nothing changed.
    sheet.From(source);
    EXPECT_EQ(first->received.join(""), "011");
}

TEST(ElementSignal, ANotFeedingItsOwnInputIsCutAtTheHundredthEntry) {
    TElementSheet sheet;
    auto* inv = sheet.Add<TTestNot>(50, 50);
    TLogicLine* line = sheet.From(inv);
    // Creating the element and its line may already have run Evaluate, so the count starts here,
    // just before the loop is closed.
    inv->evaluations = 0;
    inv->SetLogicInputSource(line);

    // The NOT's new output comes back to its input before the earlier call has returned, so the
    // calls nest. The hundredth entry is cut before Evaluate, which leaves 99 runs. The line
    // starts False: entry 1 gives True, entry 2 False, and so on, so the odd entry 99 leaves True.
    EXPECT_EQ(inv->evaluations, 99);
    // Yellow marks an input where a loop was cut. The depth is back at 0 because the nested calls
    // have all returned, so later values can enter again.
    EXPECT_EQ(inv->InputColor(), clYellow);
    EXPECT_EQ(inv->Input(0).Depth(), 0);
    // The values left by the 99th entry: the NOT's state is the value on its own input.
    EXPECT_TRUE(inv->LogicState());
    EXPECT_TRUE(line->Output());
    EXPECT_EQ(inv->BodyColor(), clLime);
}

TEST(ElementSignal, TwoNotsInARingSettle) {
    TElementSheet sheet;
    auto* n1 = sheet.Add<TTestNot>(50, 50);
    auto* n2 = sheet.Add<TTestNot>(150, 50);
    TLogicLine* l1 = sheet.Wire(n1, n2);
    TLogicLine* l2 = sheet.Wire(n2, n1);
    EXPECT_NE(n1->InputColor(), clYellow);
    EXPECT_NE(n2->InputColor(), clYellow);
    // Two inversions cancel out around the ring, so a stable state exists. The test checks that
    // each NOT contradicts its input and leaves open which of the two ends up True.
    EXPECT_EQ(n2->LogicState(), !l1->Output());
    EXPECT_EQ(n1->LogicState(), !l2->Output());
    EXPECT_LT(n1->evaluations + n2->evaluations, 10);
}

TEST(ElementSignal, DisconnectInputDeliversFalseAndDetachesTheLineEnd) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(50, 50);
    auto* target = sheet.Add<TTestBuffer>(200, 50);
    TLogicLine* line = sheet.Wire(source, target);
    source->SetLogicState(true);
    ASSERT_TRUE(target->LogicState());
    const QPoint end = line->Point(line->PointCount() - 1)->Pos();
    EXPECT_EQ(end, target->InputPoint());

    target->DisconnectInputClick();
    EXPECT_FALSE(target->LogicState());
    EXPECT_EQ(target->InputColor(), clRed);
    EXPECT_EQ(target->LogicInputSource(), nullptr);
    EXPECT_EQ(line->ConsumerCount(), 0);
    // The freed end is set 10 pixels to the left of the input, and both the point and its line
    // become selected.
    EXPECT_EQ(line->Point(line->PointCount() - 1)->Pos(), end - QPoint(10, 0));
    EXPECT_TRUE(line->Point(line->PointCount() - 1)->Selected());
    EXPECT_TRUE(line->Selected());
}

TEST(ElementSignal, DeletingTheLineFeedingAnInputLeavesItFalse) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(50, 50);
    auto* target = sheet.Add<TTestBuffer>(200, 50);
    TLogicLine* line = sheet.Wire(source, target);
    source->SetLogicState(true);
    ASSERT_TRUE(target->LogicState());
    // The line is bound on both sides. Its deletion has to deliver False to the target and also
    // take the line out of the source's consumers, or the source would keep a pointer to a freed
    // object.
    TComponent::Free(line);
    EXPECT_FALSE(target->LogicState());
    EXPECT_EQ(target->LogicInputSource(), nullptr);
    EXPECT_EQ(source->ConsumerCount(), 0);
}

TEST(ElementSignal, InvertInputReDeliversTheLastValue) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(50, 50);
    auto* target = sheet.Add<TTestBuffer>(200, 50);
    sheet.Wire(source, target);
    source->SetLogicState(true);
    target->received.clear();
    target->InvertInputClick();
    EXPECT_TRUE(target->Invert());
    // Evaluate is handed the raw value, still 1. The inversion is applied where the input records
    // it, so True becomes an effective False, and that becomes the state and the input colour.
    EXPECT_EQ(target->received.join(""), "1");
    EXPECT_FALSE(target->LogicState());
    EXPECT_FALSE(target->EffectiveInput());
    EXPECT_EQ(target->InputColor(), clRed);
}

TEST(ElementSignal, TwoInputGateTellsWhichInputChanged) {
    TElementSheet sheet;
    auto* a = sheet.Add<TTestBuffer>(50, 50);
    auto* b = sheet.Add<TTestBuffer>(50, 150);
    auto* gate = sheet.Add<TTestAnd>(200, 50);
    TLogicLine* l1 = sheet.Wire(a, gate, 0);
    TLogicLine* l2 = sheet.Wire(b, gate, 1);
    // Wiring by index puts the ends at different heights: 10 and 40 pixels below the top of the
    // gate, which is at y = 50.
    EXPECT_EQ(l1->Point(1)->Pos(), QPoint(200, 60));
    EXPECT_EQ(l2->Point(1)->Pos(), QPoint(200, 90));
    a->SetLogicState(true);
    EXPECT_FALSE(gate->LogicState());
    EXPECT_EQ(gate->Input(0).InputColor(), clLime);
    b->SetLogicState(true);
    EXPECT_TRUE(gate->LogicState());
    // The line on input 2 still carries True. Inverting makes that input read False, and the gate
    // is evaluated again at once.
    gate->SetInvert2(true);
    EXPECT_FALSE(gate->LogicState());
    EXPECT_EQ(gate->Input(1).InputColor(), clRed);
}

TEST(ElementSignal, OneLineOnTwoInputsOfAGateLeavesOneWhenTheOtherIsDisconnected) {
    TElementSheet sheet;
    auto* a = sheet.Add<TTestBuffer>(50, 50);
    auto* gate = sheet.Add<TTestAnd>(200, 50);
    TLogicLine* line = sheet.Wire(a, gate, 0);
    gate->SetLogicInputSource2(line);
    a->SetLogicState(true);
    ASSERT_TRUE(gate->LogicState());
    // The line counts as a consumer entry for each input it feeds. Clearing input 1 must take away
    // that entry and leave the one of input 2, or the last change of the source would no longer
    // reach the gate.
    gate->SetLogicInputSource1(nullptr);
    EXPECT_EQ(line->ConsumerCount(), 1);
    gate->SetInvert1(true); // input 1 now reads True, input 2 still follows the line
    EXPECT_TRUE(gate->LogicState());
    a->SetLogicState(false);
    EXPECT_FALSE(gate->LogicState());
}

TEST(ElementSignal, LoadedSortsTheOutputLinesByPriority) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(50, 50);
    TLogicLine* l1 = sheet.From(e);
    TLogicLine* l2 = sheet.From(e);
    TLogicLine* l3 = sheet.From(e);
    // None of the lines has a priority yet (-1). Sorting then reverses the order in which they
    // were added: l1, l2, l3 becomes l3, l2, l1.
    e->Loaded();
    auto consumer = [&](int i) { return e->OutputEvents().Items(i).Consumer; };
    EXPECT_EQ(consumer(0), l3);
    EXPECT_EQ(consumer(1), l2);
    EXPECT_EQ(consumer(2), l1);

    // Lines read with priorities are put in their order.
    l1->SetPriority(0);
    l2->SetPriority(1);
    // The line left at -1 goes behind those with a priority, so l3 comes last.
    e->Loaded();
    EXPECT_EQ(consumer(0), l1);
    EXPECT_EQ(consumer(1), l2);
    EXPECT_EQ(consumer(2), l3);
}

TEST(ElementSignal, APriorityChangeReordersTheLinesOfTheElement) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(50, 50);
    TLogicLine* l1 = sheet.From(e);
    TLogicLine* l2 = sheet.From(e);
    TLogicLine* l3 = sheet.From(e);
    l3->ChangePriority(0);
    // Taking place 0 pushes its holder back: l3 moves from 0 to 1. l2 was never given a priority,
    // so it keeps -1 and stays behind both.
    l1->ChangePriority(0);
    EXPECT_EQ(e->OutputEvents().Items(0).Consumer, l1);
    EXPECT_EQ(e->OutputEvents().Items(1).Consumer, l3);
    EXPECT_EQ(e->OutputEvents().Items(2).Consumer, l2);
    EXPECT_EQ(l1->Priority(), 0);
    EXPECT_EQ(l3->Priority(), 1);
    EXPECT_EQ(l2->Priority(), -1);
}

TEST(ElementSignal, ModeChangeEnablesDesignItemsOnly) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(50, 50);
    // Gives one digit per menu item, in the order TTestBuffer declares them. "111000" therefore
    // means that the two inversions and the hint stay usable in run mode, while disconnecting,
    // adding a line and deleting do not.
    auto enabled = [&] {
        QString s;
        for (int i = 0; i < e->Menu()->ItemCount(); ++i)
            s += e->Menu()->Items(i)->isEnabled() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(enabled(), "111111");
    e->SetLogicState(true);
    e->SetLogicMode(lmRun);
    EXPECT_EQ(enabled(), "111000");
    EXPECT_TRUE(e->LogicState()); // states stay as they are
    e->SetLogicMode(lmDesign);
    EXPECT_EQ(enabled(), "111111");
}

} // namespace
