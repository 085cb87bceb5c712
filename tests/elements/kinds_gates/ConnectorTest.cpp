/*
 * Checks the sending and receiving connectors, which pass a signal on without a line between them,
 * also from one sheet to another. A line dropped on a TLogicConnSource feeds it; a TLogicConnSink
 * is bound by choosing a source from a list and is from then on one of that source's consumers.
 * Most steps go through the element's menu: the answer to a dialog is prepared with TestPrompter()
 * before the item is chosen, and LastQuestion() tells afterwards what was asked. Sources are
 * listed as "caption - name", which keeps equal captions apart. Other tests cover priorities,
 * deletion, line drops, and the size and outline of the box.
 */
#include "GateDiagram.h"
#include "Grid.h"
#include "TLogicConnSink.h"
#include "TLogicConnSource.h"
#include "TestPrompter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using TSinkItem = TLogicConnSink::TMenuItem;

// Chooses an item of a connector's menu as a right-click would.
void Choose(TLogicElement* element, const QString& caption) {
    // The caption must be the item's present text. That matters for "Set Output Priority (n)",
    // whose text changes with the priority.
    TMenuChoice choice(caption);
    element->Menu()->Popup({});
}

QString PriorityItem(TLogicConnSink* sink) {
    return sink->Menu()->Items(TLogicConnSink::piSetOutputPriority)->text();
}

// The flag input is the value the driver line carries into the new connector. The false given to
// DropEnd picks the end of the line; true would pick its start.
TLogicConnSource* AddSource(TGateDiagram& diagram, const QString& caption, int sheet = 0,
                            bool input = false) {
    auto* source = diagram.Add<TLogicConnSource>(300, 50 + 40 * diagram.counter, sheet);
    source->SetCaption(caption);
    DropEnd(source, diagram.Driver(input, 10 + 40 * diagram.counter, sheet), false);
    return source;
}

// "Connect source" answered with text.
void Connect(TLogicConnSink* sink, const QString& text) {
    // The answer has to be ready first, because the dialog opens and closes inside Choose().
    TestPrompter().ExpectListSelect(text);
    Choose(sink, "Connect source");
}

// A sending connector "S" fed False, and two receiving connectors bound to it.
struct TTwoReceivers {
    // Members are built in the order they are declared, and the ones below are created through the
    // diagram, so it has to come first.
    TGateDiagram diagram;
    TLogicConnSource* source = AddSource(diagram, "S", 0);
    TLogicConnSink* sink1 = diagram.Add<TLogicConnSink>(100, 250);
    TLogicConnSink* sink2 = diagram.Add<TLogicConnSink>(100, 300);

    TTwoReceivers() {
        // sink1 is bound first and so starts as the source's first consumer; the priority tests
        // rely on that order.
        Connect(sink1, "S - " + source->Name());
        Connect(sink2, "S - " + source->Name());
    }
};

TEST(Connectors, NewConnectorsAreUnbound60By20) {
    TGateDiagram diagram;
    // Created without Add(), which would place the connector, so that the bounds set by the
    // constructor can be seen.
    auto* sink = new TLogicConnSink(diagram.root.get());
    auto* source = new TLogicConnSource(diagram.root.get());
    for (TLogicConnector* c : std::initializer_list<TLogicConnector*>{sink, source}) {
        EXPECT_EQ(c->BoundsRect(), QRect(50, 50, 60, 20));
        EXPECT_EQ(c->MinWidth(), 60);
        EXPECT_EQ(c->MinHeight(), 20);
        EXPECT_EQ(c->LogicInputSource(), nullptr);
        EXPECT_FALSE(c->LogicState());
    }
    EXPECT_EQ(sink->Caption(), "Receive");
    EXPECT_EQ(sink->Priority(), -1);
    EXPECT_EQ(PriorityItem(sink), "Set Output Priority (-1)");
    EXPECT_EQ(source->Caption(), "Send");
}

TEST(Connectors, EqualCaptionsOnTwoSheetsAreTwoEntriesAndTheChosenOneIsBound) {
    TGateDiagram diagram(2);
    TLogicConnSource* first = AddSource(diagram, "Pump on", 0, false);
    TLogicConnSource* second = AddSource(diagram, "Pump on", 1, true);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300, 1);
    TLogicLine* out = diagram.LineFrom(sink, 1);
    const QString secondEntry = "Pump on - " + second->Name();

    // The two sources share a caption but carry different values, False on sheet 0 and True on
    // sheet 1, so the True on the output line shows which of them was bound.
    Connect(sink, secondEntry);
    const TQuestion& asked = TestPrompter().LastQuestion();
    EXPECT_EQ(asked.caption, "Source Selector");
    EXPECT_EQ(asked.prompt, "Select a logic sending connector");
    EXPECT_EQ(asked.items, (QStringList{"Pump on - " + first->Name(), secondEntry}));
    EXPECT_EQ(asked.text, "");
    EXPECT_EQ(sink->LogicInputSource(), second);
    EXPECT_EQ(sink->Caption(), "Pump on");
    EXPECT_TRUE(out->LogicState());
    EXPECT_EQ(second->ConsumerCount(), 1);
    EXPECT_EQ(first->ConsumerCount(), 0);

    // The signal crosses at once; the bound entry is offered as the current one.
    SwitchOf(static_cast<TLogicLine*>(second->LogicInputSource()))->SetLogicState(false);
    EXPECT_FALSE(out->LogicState());
    Connect(sink, "pump ON - " + first->Name().toUpper()); // ignoring case
    EXPECT_EQ(TestPrompter().LastQuestion().text, secondEntry);
    EXPECT_EQ(sink->LogicInputSource(), first);
    EXPECT_EQ(second->ConsumerCount(), 0);
}

TEST(Connectors, TheSourceListIsSortedIgnoringCase) {
    TGateDiagram diagram(2);
    TLogicConnSource* b = AddSource(diagram, "beta", 1);
    TLogicConnSource* a = AddSource(diagram, "Alpha", 0);
    TLogicConnSource* c = AddSource(diagram, "Gamma", 1);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    // An empty answer binds nothing; the list is still built and can be read from the question.
    Connect(sink, "");
    // The expected order is neither that of creation nor that of the sheets. A sort that heeds
    // case would put "beta" last, after "Gamma".
    EXPECT_EQ(TestPrompter().LastQuestion().items,
              (QStringList{"Alpha - " + a->Name(), "beta - " + b->Name(), "Gamma - " + c->Name()}));
}

TEST(Connectors, ATextNotInTheListUnbindsAndCancelChangesNothing) {
    TGateDiagram diagram;
    TLogicConnSource* source = AddSource(diagram, "Valve open", 0, true);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    Connect(sink, "Valve open - " + source->Name());
    ASSERT_TRUE(sink->LogicState());

    Connect(sink, ""); // Cancel, or OK without text
    EXPECT_EQ(sink->LogicInputSource(), source);
    EXPECT_EQ(sink->Caption(), "Valve open");

    // The caption alone is not an entry, as the " - name" part is missing. Unlike the empty text
    // above, it therefore unbinds the sink and puts its default caption back.
    Connect(sink, "Valve open");
    EXPECT_EQ(sink->LogicInputSource(), nullptr);
    EXPECT_EQ(sink->Caption(), "Receive");
    EXPECT_FALSE(sink->LogicState());
    EXPECT_EQ(source->ConsumerCount(), 0);
}

TEST(Connectors, ShowConnectedSource) {
    TGateDiagram diagram;
    TLogicConnSource* source = AddSource(diagram, "Fan", 0);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    TestPrompter().ExpectMessage(mbOK);
    Choose(sink, "Show connected source");
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Source disconnected");

    Connect(sink, "Fan - " + source->Name());
    TestPrompter().ExpectMessage(mbOK);
    Choose(sink, "Show connected source");
    // The lines of the message are separated by a carriage return alone, so the text has to match
    // to the character.
    EXPECT_EQ(TestPrompter().LastQuestion().prompt,
              "Source connection\r  Tag:  Fan\r  Name: " + source->Name());
}

TEST(Connectors, PrioritiesOfReceiversAreRenumberedAndShownInTheMenu) {
    TTwoReceivers d;
    auto [source, sink2] = std::pair(d.source, d.sink2);

    TestPrompter().ExpectInput("5");
    Choose(sink2, "Set Output Priority (-1)");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Priority Editor");
    // The typed 5 is not kept: priorities are numbered from 0 without gaps, and sink2 is the first
    // receiver to get one. It also moves ahead of sink1, which was bound earlier and has none.
    EXPECT_EQ(sink2->Priority(), 0);
    EXPECT_EQ(PriorityItem(sink2), "Set Output Priority (0)");
    EXPECT_EQ(source->OutputEvents().Items(0).Consumer, sink2);

    // "Disconnect source" gives up the priority first, then unbinds.
    Choose(sink2, "Disconnect source");
    EXPECT_EQ(sink2->Priority(), -1);
    EXPECT_EQ(PriorityItem(sink2), "Set Output Priority (-1)");
    EXPECT_EQ(sink2->LogicInputSource(), nullptr);
    EXPECT_EQ(sink2->Caption(), "Receive");
    EXPECT_EQ(source->ConsumerCount(), 1);
}

TEST(Connectors, AReceiverJoiningANewSourceKeepsItsPriorityUntilTheSourceSorts) {
    TGateDiagram diagram;
    TLogicConnSource* first = AddSource(diagram, "A", 0);
    TLogicConnSource* second = AddSource(diagram, "B", 0);
    auto* other = diagram.Add<TLogicConnSink>(100, 250);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    Connect(other, "B - " + second->Name());
    Connect(sink, "A - " + first->Name());
    // This sets the sink's own number while it is bound to the first source; no list is sorted by
    // it yet.
    sink->SetPriority(2);
    Connect(sink, "B - " + second->Name());
    EXPECT_EQ(PriorityItem(sink), "Set Output Priority (2)");
    // The new source appends the sink behind the other receiver and notes -1 for it, while the
    // sink itself still says 2. The two differ until the source sorts.
    EXPECT_EQ(second->OutputEvents().Items(1).Priority, -1);
    second->Loaded(); // sorts by the receivers' priorities
    EXPECT_EQ(second->OutputEvents().Items(0).Consumer, sink);
    // Sorting also renumbers: 2 was the lowest priority set among the receivers, so it becomes 0.
    EXPECT_EQ(sink->Priority(), 0);
}

TEST(Connectors, DeletingABoundSourceUnbindsItsReceivers) {
    TGateDiagram diagram(2);
    TLogicConnSource* source = AddSource(diagram, "Alarm", 0, true);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300, 1);
    // With the output inverted, a True source gives False on the line. When the deletion delivers
    // False, the line turns True, so the change can be told from a line that was merely reset.
    sink->SetInvertOut(true);
    TLogicLine* out = diagram.LineFrom(sink, 1);
    Connect(sink, "Alarm - " + source->Name());
    TestPrompter().ExpectInput("4");
    Choose(sink, "Set Output Priority (-1)");
    ASSERT_EQ(sink->Priority(), 0);
    ASSERT_FALSE(out->LogicState());
    // A QPointer becomes null when its object is destroyed, so it can be asked after the deletion,
    // when the plain pointer must no longer be used.
    QPointer<TLogicConnSource> gone = source;

    Choose(source, "Delete LogicElement");
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(sink->Priority(), -1);
    EXPECT_EQ(PriorityItem(sink), "Set Output Priority (-1)");
    EXPECT_EQ(sink->LogicInputSource(), nullptr);
    EXPECT_FALSE(sink->LogicState());
    EXPECT_TRUE(out->LogicState()); // False XOR InvertOut
    // Deleting the source leaves the caption as it was, whereas "Disconnect source" sets it back
    // to "Receive".
    EXPECT_EQ(sink->Caption(), "Alarm");
    EXPECT_EQ(diagram.root->FindComponent(sink->Name()), sink);
}

TEST(Connectors, DeletingAReceiverGivesUpItsPriorityFirst) {
    TTwoReceivers d;
    auto [source, sink1, sink2] = std::tuple(d.source, d.sink1, d.sink2);
    sink1->ChangePriority(0);
    sink2->ChangePriority(1);
    ASSERT_EQ(sink2->Priority(), 1);
    Choose(sink1, "Delete LogicElement");
    ASSERT_EQ(source->ConsumerCount(), 1);
    // The deleted receiver held priority 0. It gives that up before it goes, so sink2 closes the
    // gap and moves from 1 to 0.
    EXPECT_EQ(sink2->Priority(), 0);
}

TEST(Connectors, InvertingASourceResendsToEveryReceiver) {
    TTwoReceivers d;
    auto [source, sink1, sink2] = std::tuple(d.source, d.sink1, d.sink2);
    ASSERT_FALSE(sink1->LogicState());
    // The source is fed False, so inverting its input makes its state True, and both receivers get
    // the new value without any change on the line.
    Choose(source, "Invert Input");
    EXPECT_TRUE(source->Invert());
    EXPECT_EQ(source->InputColor(), clLime);
    EXPECT_TRUE(sink1->LogicState());
    EXPECT_TRUE(sink2->LogicState());
}

TEST(Connectors, LineDropsTakeTheEndOnASourceAndTheStartOnAReceiver) {
    TGateDiagram diagram;
    auto* source = diagram.Add<TLogicConnSource>(300, 100);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    TLogicLine* first = diagram.Driver(true, 10);
    TLogicLine* second = diagram.Driver(false, 60);

    // The flag tells which end is being dragged: true for the start, false for the end. A source
    // accepts an end, since it needs an input; a receiver accepts a start, since it gives an
    // output.
    const TLogicLineDragObject start(first, true), end(first, false);
    EXPECT_FALSE(source->LineDragOver(start, 5, 5));
    EXPECT_TRUE(source->LineDragOver(end, 5, 5));
    EXPECT_TRUE(sink->LineDragOver(start, 5, 5));
    EXPECT_FALSE(sink->LineDragOver(end, 5, 5));

    DropEnd(source, first, false);
    EXPECT_EQ(source->LogicInputSource(), first);
    EXPECT_EQ(source->InputColor(), clLime);
    EXPECT_EQ(first->Point(first->PointCount() - 1)->Pos(), QPoint(300, 110));
    DropEnd(source, second, false); // replaces the first line
    EXPECT_EQ(source->LogicInputSource(), second);
    // The line that was pushed out is not deleted. Its end moves from x = 300 to 290, just off the
    // input point.
    EXPECT_EQ(first->Point(first->PointCount() - 1)->Pos(), QPoint(290, 110));
    EXPECT_FALSE(source->LogicState());

    TLogicLine* fed = diagram.sheets[0].host->CreateLine({{500, 500}, {550, 500}});
    DropEnd(sink, fed, true);
    EXPECT_EQ(fed->LogicInputSource(), sink);
    // The output point is the middle of the right side: the sink at (100, 300) is 60 by 20, which
    // gives (160, 310).
    EXPECT_EQ(fed->Point(0)->Pos(), QPoint(160, 310));
}

TEST(Connectors, MenusAndTheirDesignOnlyItems) {
    TGateDiagram diagram;
    auto* source = diagram.Add<TLogicConnSource>(300, 100);
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    source->SetLogicMode(lmRun);
    sink->SetLogicMode(lmRun);
    // A leading "-" marks an item that run mode turns off. These are the items that change
    // connections or delete the element; texts, inversion and priority stay usable.
    EXPECT_EQ(
        MenuListing(sink->Menu()),
        (QStringList{"Change description", "Change hint", "Show connected source",
                     "-Connect source", "Invert Output", "-Add Output LogicLine",
                     "Set Output Priority (-1)", "-Disconnect source", "-Delete LogicElement"}));
    EXPECT_EQ(MenuListing(source->Menu()),
              (QStringList{"Change description", "Change hint", "Invert Input", "-Disconnect Input",
                           "-Delete LogicElement"}));
}

TEST(Connectors, ChangeDescriptionRefitsTheBox) {
    TGateDiagram diagram;
    auto* sink = diagram.Add<TLogicConnSink>(100, 300);
    TestPrompter().ExpectInput("A much longer description of the signal");
    Choose(sink, "Change description");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Description Editor");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "Receive");
    const QFontMetrics metrics(sink->font());
    const int text = metrics.horizontalAdvance(sink->Caption());
    // The box is the text plus 16 pixels, rounded to the grid; the height follows the font but
    // does not start from less than 20.
    EXPECT_EQ(sink->Width(), SnapToGrid(text + 16));
    EXPECT_EQ(sink->Height(), SnapToGrid(std::max(20, metrics.height() + 6)));
}

// A caption as wide as wanted in the connector's font, when its letters allow it. Advances need
// not add up to whole pixels, so the text is measured as a whole.
QString CaptionOfWidth(const QFont& font, int width) {
    // Tries mixes of wide and narrow letters until one measures exactly the wanted width. For 72
    // pixels that is at most 10 * 9 * 7 * 3 = 1890 texts. An empty result means that the font
    // allows no match, so callers have to check for it.
    const QFontMetrics metrics(font);
    for (int wide = 0; wide <= width / 8; ++wide)
        for (int middle = 0; middle <= 8; ++middle)
            for (int narrow = 0; narrow <= 6; ++narrow)
                for (int dash = 0; dash <= 2; ++dash) {
                    const QString text = QString(wide, 'M') + QString(middle, 'n') +
                                         QString(narrow, 'l') + QString(dash, '-');
                    if (metrics.horizontalAdvance(text) == width) return text;
                }
    return {};
}

TEST(Connectors, FitToCaptionSizesTheBoxOnTheGrid) {
    // Pairs of text width and box width. The text gets 16 pixels more and is rounded to the
    // nearest multiple of 5: 71 + 16 = 87 gives 85, 72 + 16 = 88 gives 90. For 40 the sum of 56
    // would give 55, so the minimum of 60 applies.
    const std::pair<int, int> cases[] = {{40, 60}, {43, 60}, {70, 85}, {71, 85}, {72, 90}};
    for (const auto& [textWidth, width] : cases) {
        TGateDiagram diagram;
        auto* sink = diagram.Add<TLogicConnSink>(100, 300);
        const QString caption = CaptionOfWidth(sink->font(), textWidth);
        ASSERT_FALSE(caption.isEmpty()) << textWidth;
        sink->SetCaption(caption);
        sink->FitToCaption();
        EXPECT_EQ(sink->Width(), width) << textWidth;
    }
    // Without a parent there is nothing to measure with: the minimum size.
    TGateDiagram diagram;
    auto* loose = new TLogicConnSink(diagram.root.get());
    loose->SetCaption("A caption much wider than sixty pixels");
    loose->FitToCaption();
    EXPECT_EQ(loose->BoundsRect(), QRect(50, 50, 60, 20));
}

TEST(Connectors, AnUnboundConnectorIsDrawnDashedABoundOneSolid) {
    TGateDiagram diagram;
    auto* source = diagram.Add<TLogicConnSource>(300, 100);
    // Counts the red pixels in the top row of the box, leaving out the first 10 columns.
    auto countOutline = [&] {
        const QImage image = source->grab().toImage();
        int red = 0;
        for (int x = 10; x < source->Width(); ++x)
            if (image.pixelColor(x, 0) == ColorToQColor(clRed)) ++red;
        return red;
    };
    const int dashed = countOutline();
    // The driver carries False so that the outline stays red; a True line would change the colour
    // and the count would no longer compare dashes with a solid line.
    DropEnd(source, diagram.Driver(false), false);
    const int solid = countOutline();
    EXPECT_GT(dashed, 0);
    // A solid outline has no gap, so every column that was looked at is red.
    EXPECT_EQ(solid, source->Width() - 10);
    EXPECT_LT(dashed, solid);
}

} // namespace
