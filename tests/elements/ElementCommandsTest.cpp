/*
 * Checks the context menu commands of diagram elements and their effect on the lines bound to
 * them. Choose sends a right click to an element and picks a menu item by its caption; the test
 * then reads names, bindings and logic states from the sheet. Where a command asks for text, the
 * answer must be loaded into TestPrompter() before the choice is made. The last test uses no menu
 * and frees an element directly, to check the unbinding by itself.
 */
#include "ElementSheet.h"
#include "TestPrompter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A right click on the element that chooses the item with the caption.
void Choose(TLogicElement* element, const QString& caption) {
    // Has to exist before the event is sent, as sendEvent returns only after the element has
    // handled the click.
    TChoosePopupItem choice(caption);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(element, &event);
}

TEST(ElementCommands, AddOutputLogicLine) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    e->SetLogicState(true);
    // The new line takes the next number, so 6 leads to LogicLine7.
    sheet.counter = 6;
    Choose(e, "Add Output LogicLine");
    ASSERT_EQ(e->ConsumerCount(), 1);
    auto* line = dynamic_cast<TLogicLine*>(e->OutputEvents().Items(0).Consumer);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Name(), "LogicLine7");
    EXPECT_EQ(line->LogicInputSource(), e);
    EXPECT_TRUE(line->Selected());
    EXPECT_TRUE(line->Output());
    ASSERT_EQ(line->PointCount(), 2);
    // The line starts at the element's output, here 30 right of and 10 below its corner, and ends
    // 30 further right and down.
    EXPECT_EQ(line->Point(0)->Pos(), QPoint(130, 110));
    EXPECT_EQ(line->Point(1)->Pos(), QPoint(160, 140));
}

TEST(ElementCommands, DeleteLogicElementTakesItsUnusedLinesAlong) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    auto* target = sheet.Add<TTestBuffer>(300, 100);
    // A line without a consumer, which goes together with the element. Only its name is kept,
    // because the line itself is deleted.
    const QString loose = sheet.From(e)->Name();
    TLogicLine* used = sheet.Wire(e, target);
    // Sets a priority other than -1, so the check below shows that losing the source resets it.
    used->ChangePriority(0);
    e->SetLogicState(true);
    ASSERT_TRUE(target->LogicState());
    QPointer<TLogicElement> gone = e;
    const QString name = e->Name();

    Choose(e, "Delete LogicElement");

    // Out of the diagram at once; deleted once the event that opened the menu is over.
    EXPECT_EQ(sheet.root->FindComponent(name), nullptr);
    EXPECT_TRUE(e->isHidden());
    // No event loop runs in the test body, so the deferred deletion is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(sheet.root->FindComponent(loose), nullptr);
    // This line has a consumer and survives without a source; its target falls back to False.
    EXPECT_EQ(used->LogicInputSource(), nullptr);
    EXPECT_EQ(used->Priority(), -1);
    EXPECT_FALSE(target->LogicState());
    EXPECT_EQ(sheet.root->FindComponent(target->Name()), target);
}

TEST(ElementCommands, InvertOutputAndInput) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    Choose(e, "Invert Output");
    EXPECT_TRUE(e->InvertOut());
    // The buffer is False, so the inverted output is True. Inverting the input as well makes the
    // state True and the output False again.
    EXPECT_TRUE(e->Output());
    Choose(e, "Invert Input");
    EXPECT_TRUE(e->Invert());
    EXPECT_TRUE(e->LogicState()); // an unbound input reads False, inverted True
    EXPECT_FALSE(e->Output());
}

TEST(ElementCommands, ChangeHintStartsFromTheCaptionWhenThereIsNoHint) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    TestPrompter().ExpectInput("Pump 1 running");
    Choose(e, "Change hint");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Hint Editor");
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Enter new hint for " + e->Name());
    EXPECT_EQ(TestPrompter().LastQuestion().text, "Buf");
    EXPECT_EQ(e->Hint(), "Pump 1 running");
    EXPECT_TRUE(e->ShowHint());

    TestPrompter().ExpectInput("");
    Choose(e, "Change hint");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "Pump 1 running");
    // An empty hint also switches the display of the hint off.
    EXPECT_FALSE(e->ShowHint());
}

TEST(ElementCommands, DesignItemsAreOffInRunMode) {
    TElementSheet sheet;
    auto* e = sheet.Add<TTestBuffer>(100, 100);
    auto* target = sheet.Add<TTestBuffer>(300, 100);
    sheet.Wire(e, target);
    target->SetLogicMode(lmRun);
    // The choice must have no effect in Run mode; the same choice back in Design mode does
    // disconnect.
    Choose(target, "Disconnect Input");
    EXPECT_NE(target->LogicInputSource(), nullptr);
    target->SetLogicMode(lmDesign);
    Choose(target, "Disconnect Input");
    EXPECT_EQ(target->LogicInputSource(), nullptr);
}

TEST(ElementCommands, DestroyingAnElementUnbindsItsInputAndItsOutputLines) {
    TElementSheet sheet;
    auto* a = sheet.Add<TTestBuffer>(100, 100);
    auto* b = sheet.Add<TTestBuffer>(300, 100);
    auto* c = sheet.Add<TTestBuffer>(500, 100);
    TLogicLine* in = sheet.Wire(a, b);
    TLogicLine* out = sheet.Wire(b, c);
    a->SetLogicState(true);
    ASSERT_TRUE(c->LogicState());
    // Frees the middle of the chain: the line before it loses its consumer, the line after it
    // loses its source, and c turns False although a is still True.
    TComponent::Free(b);
    EXPECT_EQ(in->ConsumerCount(), 0);
    EXPECT_EQ(out->LogicInputSource(), nullptr);
    EXPECT_FALSE(c->LogicState());
}

} // namespace
