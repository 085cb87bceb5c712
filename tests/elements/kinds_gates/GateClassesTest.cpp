/*
 * Checks gates and connectors as the component system sees them: the properties they publish,
 * their entries in the class registry, and their passage through the text form and back.
 * Components are written out by ToText; for reading, the text becomes a binary stream, which fills
 * a fresh TPanel. Tests that look classes up by name or read them from a text call the Register
 * functions first, because a name has to lead to a class. After reading, logic state and layout
 * are checked as well, since the text carries no LogicState.
 */
#include "BinaryStream.h"
#include "GateDiagram.h"
#include "PropertyListing.h"
#include "RegisterConnectorClasses.h"
#include "RegisterMultiInputGateClasses.h"
#include "RegisterPolylineClasses.h"
#include "RegisterTwoInputGateClasses.h"
#include "StreamConverters.h"
#include "TClassRegistry.h"
#include "TComponentStreamer.h"
#include "TLogicAnd.h"
#include "TLogicConnSink.h"
#include "TLogicConnSource.h"
#include "TLogicMultiAnd.h"
#include "TLogicMultiMooN.h"
#include "TLogicMultiOr.h"
#include "TLogicOr.h"
#include "TLogicSetReset.h"
#include "TmoLogicInput.h"
#include "TmoLogicInputs.h"

#include <gtest/gtest.h>

namespace {

// Listings are compared as whole strings, so the order of properties and the single spaces between
// them count. An entry without "=" is one that is listed with no default.
const QString kShared = "Tag:Integer=0 Left:Integer Top:Integer Width:Integer Height:Integer "
                        "Cursor:TCursor=0 Hint:string HelpType:THelpType=1 "
                        "HelpKeyword:string HelpContext:THelpContext=0";

TEST(GateClasses, EachKindPublishesItsOwnPropertiesWithTheirDefaults) {
    const QString twoInput = kShared + " LogicInputSource1:TLogicLine LogicInputSource2:TLogicLine"
                                       " Invert1:Boolean=0 Invert2:Boolean=0 InvertOut:Boolean=0";
    const QString nInput = kShared + " InvertOut:Boolean=0 LogicInputs:TmoLogicInputs";
    const QString connector = kShared + " LogicInputSource:TComponent Caption:TCaption";
    // The voting gate appends NumReqd to the listing of the other multi-input gates, so a property
    // added to nInput changes three rows at once. TmoLogicInput stands alone without the shared
    // part: it is an item inside LogicInputs and has no position or hint of its own.
    const std::pair<const TClassInfo*, QString> cases[] = {
        {&TLogicAnd::StaticClass(), twoInput},
        {&TLogicOr::StaticClass(), twoInput},
        {&TLogicSetReset::StaticClass(), twoInput},
        {&TLogicMultiAnd::StaticClass(), nInput},
        {&TLogicMultiOr::StaticClass(), nInput},
        {&TLogicMultiMooN::StaticClass(), nInput + " NumReqd:Integer=2"},
        {&TLogicConnSink::StaticClass(), connector + " InvertOut:Boolean=0 Priority:Integer=-1"},
        {&TLogicConnSource::StaticClass(), connector + " Invert:Boolean=0"},
        {&TmoLogicInput::StaticClass(), "Invert:Boolean=0 LogicInputSource:TLogicLine"},
    };
    for (const auto& [info, listing] : cases)
        EXPECT_EQ(PropertyListing(*info), listing) << info->Name().toStdString();
}

TEST(GateClasses, EachModuleRegistersItsClassesForReading) {
    RegisterTwoInputGateClasses();
    RegisterMultiInputGateClasses();
    RegisterConnectorClasses();
    // The classes marked false are registered too: GetClass must find them, yet CanCreate must
    // refuse them, as they are bases and not kinds to be placed on a sheet.
    const std::pair<const char*, bool> cases[] = {
        {"TLogicBinaryOp", false}, {"TLogicAnd", true},       {"TLogicOr", true},
        {"TLogicSetReset", true},  {"TLogicMultiOp", false},  {"TLogicMultiAnd", true},
        {"TLogicMultiOr", true},   {"TLogicMultiMooN", true}, {"TLogicConnect", false},
        {"TLogicNot", true},       {"TLogicConnSink", true},  {"TLogicConnSource", true},
    };
    // The diagram's root is passed as the owner of what Create makes, so the elements go with the
    // diagram and the loop deletes nothing.
    TGateDiagram diagram;
    for (const auto& [name, creatable] : cases) {
        const TClassInfo* info = GetClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->CanCreate(), creatable) << name;
        if (!creatable) continue;
        TComponent* made = info->Create(diagram.root.get());
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->ClassName(), name);
        auto* element = dynamic_cast<TLogicElement*>(made);
        ASSERT_NE(element, nullptr) << name;
        // No bounds are set after Create, so 50 and 50 are the position an element has from its
        // construction.
        EXPECT_EQ(element->Left(), 50);
        EXPECT_EQ(element->Top(), 50);
    }
}

// The text form of a sheet panel and everything on it.
std::string ToText(const TComponent* root) {
    std::string text = BinaryToText(WriteBinaryStream(TComponentStreamer::WriteTree(root)));
    // The expected fragments and the texts built in these tests end their lines with a bare line
    // feed, so carriage returns are dropped before comparing.
    std::erase(text, '\r');
    return text;
}

// Builds a small circuit by hand, compares parts of its text, reads the text into a second panel
// and demands the same text again. The panel is both owner and parent here, and names are given
// explicitly because references between components are written by name.
TEST(GateClasses, ADiagramOfGatesAndConnectorsReadsBackTheSame) {
    RegisterTwoInputGateClasses();
    RegisterMultiInputGateClasses();
    RegisterConnectorClasses();
    RegisterPolylineClasses();
    RegisterClass(TPanel::StaticClass());

    std::unique_ptr<TComponent, TComponentDeleter> root(new TPanel);
    auto* panel = static_cast<TPanel*>(root.get());
    panel->SetName("LogicPanel1");
    panel->SetBounds(0, 0, 800, 600);
    auto* host = new TgcMultiPolyline(root.get());
    host->SetName("MultiPolyline2");
    host->SetParent(panel);
    host->SetAlign(alClient);
    // Moves an element without resizing it: width and height stay as its constructor or inputs
    // left them, which is why the text below shows 50 by 50.
    auto place = [&](TLogicElement* e, const QString& name, int left, int top) {
        e->SetName(name);
        e->SetParent(panel);
        e->SetBounds(left, top, e->Width(), e->Height());
    };
    auto* gate = new TLogicSetReset(root.get());
    place(gate, "LogicSetReset3", 100, 100);
    auto* vote = new TLogicMultiMooN(root.get());
    place(vote, "LogicMultiAnyM4", 300, 100);
    auto* source = new TLogicConnSource(root.get());
    place(source, "LogicSource5", 500, 100);
    auto* sink = new TLogicConnSink(root.get());
    place(sink, "LogicSink6", 100, 300);
    // The line starts exactly on the output point of its source and runs 50 to the right, then is
    // bound to that source so that it carries its state.
    auto line = [&](const QString& name, TLogicElement* from) {
        TLogicLine* l =
            host->CreateLine({from->OutputPoint(), from->OutputPoint() + QPoint(50, 0)});
        l->SetName(name);
        l->SetLogicInputSource(from);
        return l;
    };
    TLogicLine* fromGate = line("LogicLine7", gate);
    TLogicLine* fromSink = line("LogicLine8", sink);
    vote->LogicInputs()->Add()->SetLogicInputSource(fromGate);
    TmoLogicInput* inverted = vote->LogicInputs()->Add();
    inverted->SetInvert(true);
    inverted->SetLogicInputSource(fromSink);
    vote->LogicInputs()->Add(); // unbound
    vote->SetNumReqd(3);
    vote->SetInvertOut(true);
    gate->SetInvert1(true);
    source->SetLogicInputSource(line("LogicLine9", gate));
    source->SetCaption("Vote");
    // The sink is bound to the source connector itself, with no line between them. This is why
    // connectors publish LogicInputSource as a TComponent where gates publish a TLogicLine.
    sink->SetLogicInputSource(source);
    sink->SetCaption("Vote");
    sink->ChangePriority(4); // the only prioritised receiver: renumbered to 0

    const std::string text = ToText(root.get());
    // Values equal to their defaults are left out: the set-reset gate shows Invert1 but not
    // Invert2, and the unbound third input is an empty item. Priority = 0 does appear, because its
    // default is -1. The fragments are searched for, so their indentation matters but their order
    // in the text does not.
    const char* const expected[] = {
        "  object LogicSetReset3: TLogicSetReset\n"
        "    Left = 100\n    Top = 100\n    Width = 50\n    Height = 50\n"
        "    Invert1 = True\n  end\n",
        "    Height = 50\n    InvertOut = True\n    LogicInputs = <\n      item\n"
        "        LogicInputSource = LogicLine7\n      end\n      item\n        Invert = True\n"
        "        LogicInputSource = LogicLine8\n      end\n      item\n      end>\n"
        "    NumReqd = 3\n  end\n",
        "    LogicInputSource = LogicLine9\n    Caption = 'Vote'\n  end\n",
        "    LogicInputSource = LogicSource5\n    Caption = 'Vote'\n    Priority = 0\n  end\n",
    };
    for (const char* part : expected)
        EXPECT_NE(text.find(part), std::string::npos) << part << text;

    std::unique_ptr<TComponent, TComponentDeleter> read(new TPanel);
    TComponentStreamer::ReadTree(ReadBinaryStream(TextToBinary(text)), read.get());
    // Equal texts prove that the published values and references survived; the checks that follow
    // cover what the text leaves out, such as evaluated states and the input count.
    EXPECT_EQ(ToText(read.get()), text);
    auto* readVote = dynamic_cast<TLogicMultiMooN*>(read->FindComponent("LogicMultiAnyM4"));
    auto* readSink = dynamic_cast<TLogicConnSink*>(read->FindComponent("LogicSink6"));
    ASSERT_TRUE(readVote && readSink);
    ASSERT_EQ(readVote->LogicInputs()->Count(), 3);
    EXPECT_EQ(readVote->InputCount(), 3);
    EXPECT_EQ(readVote->LogicInputs()->Items(0)->LogicInputSource(),
              read->FindComponent("LogicLine7"));
    // The set-reset gate is set through its inverted S, and its True reaches the voting gate
    // directly and, inverted, through the connectors.
    EXPECT_TRUE(readVote->LogicInputs()->Items(0)->EffectiveInput());
    EXPECT_TRUE(readVote->LogicInputs()->Items(1)->Invert());
    EXPECT_FALSE(readVote->LogicInputs()->Items(1)->EffectiveInput());
    EXPECT_TRUE(readSink->LogicState());
    // The inputs come out as True, False (True, inverted) and False (unbound). That is one of the
    // three required, so LogicState is False, and InvertOut turns the Output into True.
    EXPECT_FALSE(readVote->LogicState());
    EXPECT_TRUE(readVote->Output());
    EXPECT_EQ(readSink->LogicInputSource(), read->FindComponent("LogicSource5"));
    EXPECT_EQ(readSink->Priority(), 0);
    EXPECT_EQ(readVote->Height(), 50);
}

TEST(GateClasses, AGateOfAThousandInputsReadsWhole) {
    RegisterMultiInputGateClasses();
    RegisterClass(TPanel::StaticClass());
    constexpr int kInputs = 1000;
    std::string text = "object LogicPanel1: TPanel\n  object LogicMultiAnd2: TLogicMultiAnd\n"
                       "    LogicInputs = <";
    // The items have no source. An unfed input counts as False, so inverting it makes it True and
    // the And gate can be True without any lines.
    for (int i = 0; i < kInputs; ++i) text += "\n      item\n        Invert = True\n      end";
    text += ">\n  end\nend\n";

    // Each joining input once looked for every input in turn: minutes for a thousand.
    std::unique_ptr<TComponent, TComponentDeleter> read(new TPanel);
    TComponentStreamer::ReadTree(ReadBinaryStream(TextToBinary(text)), read.get());

    auto* gate = dynamic_cast<TLogicMultiAnd*>(read->FindComponent("LogicMultiAnd2"));
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(gate->InputCount(), kInputs);
    // From four inputs on, leads lie 10 apart starting at 10, so the last of 1000 is at 10000, and
    // the gate ends 10 below it at 10010.
    EXPECT_EQ(gate->LogicInputs()->Items(kInputs - 1)->LeadStart().y(), 10 * kInputs);
    EXPECT_EQ(gate->Height(), 10 * kInputs + 10);
    EXPECT_TRUE(gate->LogicState()); // every unfed input inverted
}

} // namespace

namespace {

// A gate read from a file is laid out and evaluated once its inputs are all read; what it then
// shows is what the same inputs give when added one by one.
TEST(GateClasses, AGateReadFromAFileIsEvaluatedOverAllItsInputs) {
    RegisterMultiInputGateClasses();
    RegisterClass(TPanel::StaticClass());
    // The items are pasted between the angle brackets of LogicInputs; state and height are what
    // the gate must show after reading.
    struct TCase {
        const char* items;
        bool state;
        int height;
    };
    // The plain, hence False, input stands last in the first row and first in the second, so a
    // result taken from just one end of the list would fail one of them. Six inputs give 10 * 6 +
    // 10 = 70 in the last row, while one or two keep the least height of 50.
    const TCase cases[] = {
        {"\n      item\n        Invert = True\n      end\n      item\n      end", false, 50},
        {"\n      item\n      end\n      item\n        Invert = True\n      end", false, 50},
        {"\n      item\n        Invert = True\n      end", true, 50},
        {"\n      item\n        Invert = True\n      end\n      item\n        Invert = True\n"
         "      end\n      item\n        Invert = True\n      end\n      item\n        Invert = True\n"
         "      end\n      item\n        Invert = True\n      end\n      item\n      end",
         false, 70},
    };
    for (const TCase& c : cases) {
        const std::string text =
            std::string("object LogicPanel1: TPanel\n  object LogicMultiAnd2: TLogicMultiAnd\n"
                        "    LogicInputs = <") +
            c.items + ">\n  end\nend\n";
        // A new root for every case, because the same component names are read each time.
        std::unique_ptr<TComponent, TComponentDeleter> read(new TPanel);
        TComponentStreamer::ReadTree(ReadBinaryStream(TextToBinary(text)), read.get());
        auto* gate = dynamic_cast<TLogicMultiAnd*>(read->FindComponent("LogicMultiAnd2"));
        ASSERT_NE(gate, nullptr) << c.items;
        EXPECT_EQ(gate->LogicState(), c.state) << c.items;
        EXPECT_EQ(gate->Height(), c.height) << c.items;
    }
}

} // namespace
