/*
 * Checks the popup menus of the four one-input kinds and the dropping of wire ends on three of
 * them. Both tests run a table of factory functions, each case on a sheet of its own, so an
 * element bound or switched to another mode does not affect the next case.
 */
#include "UnaryKinds.h"

#include <functional>

namespace {

// The factory takes the sheet because the element has to be made on the sheet of its own case. The
// captions are in menu order; designOnly names those among them that run mode disables.
struct TMenuCase {
    const char* kind;
    std::function<TLogicElement*(TUnarySheet&)> make;
    QStringList captions;
    QStringList designOnly;
};

TEST(UnaryMenus, ItemsInOrderAndTheDesignOnlyOnesDisabledInRunMode) {
    // The shared captions are not in the same order everywhere: the delay has the add item before
    // the disconnect item, the NOT and the one-shot the other way round.
    const QString add = "Add Output LogicLine", del = "Delete LogicElement",
                  disconnect = "Disconnect Input";
    const TMenuCase cases[] = {
        {"input",
         [](TUnarySheet& s) { return s.Add<TLogicInput>(); },
         {"Change description", "Change hint", "Invert Output", "Toggle Maintained/OneShot", add,
          del},
         {add, del}},
        {"not",
         [](TUnarySheet& s) { return s.Add<TLogicNot>(); },
         {disconnect, add, del},
         {disconnect, add, del}},
        {"one-shot",
         [](TUnarySheet& s) { return s.Add<TLogicOneShot>(); },
         {"Invert Input", "Invert Output", disconnect, add, del},
         {disconnect, add, del}},
        {"delay",
         [](TUnarySheet& s) { return s.Add<TLogicDelay>(); },
         {"Toggle TOFF-TON Delay", "Change Hint", "Change Delay Time", "Invert Input",
          "Invert Output", add, disconnect, del},
         {add, disconnect, del}},
    };
    for (const TMenuCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TUnarySheet s;
        TLogicElement* element = c.make(s);
        TPopupMenu* menu = element->Menu();
        ASSERT_NE(menu, nullptr);
        QStringList captions;
        for (int i = 0; i < menu->ItemCount(); ++i)
            captions << menu->Items(i)->text();
        EXPECT_EQ(captions, c.captions);
        // Run mode comes first, so the design pass also shows that the same items are enabled
        // again on the same element.
        for (const TLogicMode mode : {lmRun, lmDesign}) {
            element->SetLogicMode(mode);
            for (int i = 0; i < menu->ItemCount(); ++i) {
                const bool designOnly = c.designOnly.contains(menu->Items(i)->text());
                // For the NOT's "Disconnect Input" in run mode this is false || !true, so
                // disabled. "Invert Output" of a one-shot is not in its list and stays enabled in
                // both modes.
                EXPECT_EQ(menu->Items(i)->isEnabled(), mode == lmDesign || !designOnly)
                    << captions.value(i).toStdString() << " in mode " << int(mode);
            }
        }
    }
}

// --- drops of wire ends -------------------------------------------------------------------------

TEST(UnaryDrops, LineStartBindsTheElementAsSourceAndLineEndBindsItsInput) {
    const std::pair<const char*, std::function<TLogicUnaryOp*(TUnarySheet&)>> kinds[] = {
        {"not", [](TUnarySheet& s) { return s.Add<TLogicNot>(200, 100); }},
        {"one-shot", [](TUnarySheet& s) { return s.Add<TLogicOneShot>(200, 100); }},
        {"delay", [](TUnarySheet& s) { return s.Add<TLogicDelay>(200, 100); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        TUnarySheet s;
        TLogicUnaryOp* element = make(s);
        auto* input = s.Add<TLogicInput>(20, 100);
        TLogicLine* feed = s.From(input);
        // A line with no source, placed well away from the elements, so its start has to move when
        // it is bound.
        TLogicLine* out = s.sheet.host->CreateLine({{400, 400}, {450, 400}});

        // The flag tells which end is dragged: false is the line's end, which feeds the element,
        // and true is its start, which takes the element as source.
        EXPECT_TRUE(element->LineDragOver(TLogicLineDragObject(feed, false), 2, 2));
        element->LineDragDrop(TLogicLineDragObject(feed, false), 2, 2);
        EXPECT_EQ(element->LogicInputSource(), feed);
        // Binding also moves the dragged end from where it was dropped onto the pin; the line's
        // last point is the one that follows the input.
        EXPECT_EQ(feed->Point(feed->PointCount() - 1)->Pos(), element->InputPoint());

        element->LineDragDrop(TLogicLineDragObject(out, true), 2, 2);
        EXPECT_EQ(out->LogicInputSource(), element);
        EXPECT_EQ(out->Point(0)->Pos(), element->OutputPoint());
    }
}

} // namespace
