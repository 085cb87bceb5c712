/*
 * Checks how the one-input kinds and the description are published, registered and stored as text.
 * The main test builds a wired sheet, writes it as text, compares that with a literal, then reads
 * it into a fresh panel and writes it again. Both trees run on virtual clocks, so the on-delay can
 * be timed out exactly before saving and again after reading.
 */
#include "BinaryStream.h"
#include "PropertyListing.h"
#include "RegisterDescriptionClasses.h"
#include "RegisterPolylineClasses.h"
#include "RegisterUnaryOpClasses.h"
#include "StreamConverters.h"
#include "TClassRegistry.h"
#include "TComponentStreamer.h"
#include "TLogicDescription.h"
#include "UnaryKinds.h"

namespace {

using TOwned = std::unique_ptr<TComponent, TComponentDeleter>;

TEST(UnaryFiles, EachKindPublishesItsOwnPropertiesAfterTheFamilyOnes) {
    const QString family = PropertyListing(TLogicUnaryOp::StaticClass());
    // The expected listings are made by appending to this text, so its last property has to be the
    // one just before each kind's own.
    ASSERT_TRUE(family.endsWith(" LogicInputSource:TLogicLine"));
    // A NOT adds nothing to the family. The description is compared with TLabel's listing instead,
    // as it publishes a label's properties and no logic ones.
    const std::pair<const TClassInfo*, QString> cases[] = {
        {&TLogicNot::StaticClass(), family},
        {&TLogicInput::StaticClass(),
         family + " Caption:TCaption InvertOut:Boolean=0 LogicState:Boolean=0 OneShot:Boolean=0"},
        {&TLogicOneShot::StaticClass(), family + " Invert:Boolean=0 InvertOut:Boolean=0"},
        {&TLogicDelay::StaticClass(), family + " DelayType:TDelayType=1 Interval:Cardinal=3000 "
                                               "Invert:Boolean=0 InvertOut:Boolean=0"},
        {&TLogicDescription::StaticClass(), PropertyListing(TLabel::StaticClass())},
    };
    for (const auto& [info, listing] : cases)
        EXPECT_EQ(PropertyListing(*info), listing) << info->Name().toStdString();
    // The event is looked up by name because the text appended for TLogicInput does not list it.
    const TPropInfo* doubleClick = TLogicInput::StaticClass().FindProperty("OnDblClick");
    ASSERT_NE(doubleClick, nullptr);
    EXPECT_EQ(doubleClick->Kind, TPropKind::Method);
}

TEST(UnaryFiles, EveryKindIsRegisteredForReading) {
    RegisterUnaryOpClasses();
    RegisterDescriptionClasses();
    for (const char* name : {"TLogicUnaryOp", "TLogicNot", "TLogicInput", "TLogicDelay",
                             "TLogicOneShot", "TLogicTitle", "TLogicDescription"})
        EXPECT_NE(GetClass(name), nullptr) << name;
}

// The text form, with plain line ends to compare against.
std::string ToText(const TComponent* root) {
    // The tree goes through the binary form first and is turned into text from there. The carriage
    // returns are dropped because the expected literal has bare line feeds.
    std::string text = BinaryToText(WriteBinaryStream(TComponentStreamer::WriteTree(root)));
    std::erase(text, '\r');
    return text;
}

// Registers the classes named in the text before reading, then fills a panel made here. The
// outermost object in the text therefore has to be a TPanel. The caller owns the returned tree.
TOwned ReadText(const std::string& text) {
    RegisterPolylineClasses();
    RegisterUnaryOpClasses();
    RegisterDescriptionClasses();
    RegisterClass(TPanel::StaticClass());
    TOwned root(new TPanel);
    TComponentStreamer::ReadTree(ReadBinaryStream(TextToBinary(text)), root.get());
    return root;
}

// A sheet panel holding every one-input kind and a description: a switch that is on, feeding a
// NOT and an on-delay; a pushbutton; an inverted one-shot.
struct TSavedSheet {
    // Members are destroyed in reverse order, so the root and the elements it owns go first, while
    // the clock and its scope still exist. Keep the clock and scope above the root.
    TVirtualClock clock;
    TClockScope clockScope{clock};
    TOwned root{new TPanel};
    // The panel and the host are plain pointers into the tree that root owns, so they must not be
    // deleted separately.
    TPanel* panel = static_cast<TPanel*>(root.get());
    TgcMultiPolyline* host = new TgcMultiPolyline(root.get());

    TSavedSheet() {
        panel->SetName("LogicPanel1");
        panel->SetBounds(0, 0, 600, 400);
        host->SetName("MultiPolyline2");
        host->SetParent(panel);
        host->SetAlign(alClient);
    }
    // The root is both owner and parent of the element. Only the position is chosen; the element
    // keeps its own size, which is why the delay's width has to be filled into the expected text
    // later.
    template <class T> T* Add(const QString& name, int left, int top) {
        auto* element = new T(root.get());
        element->SetName(name);
        element->SetParent(panel);
        element->SetBounds(left, top, element->Width(), element->Height());
        return element;
    }
    // The line starts at the source's output with a stub 20 pixels long, and binding it to the
    // target moves its end to the target's input. LogicLine9 starts at (60, 30) with its end at
    // (80, 30) and is stored ending at (120, 30), the NOT's input: 25 + 10 / 2 = 30.
    TLogicLine* Wire(const QString& name, TLogicElement* source, TLogicUnaryOp* target) {
        const QPoint from = source->OutputPoint();
        TLogicLine* line = host->CreateLine({from, from + QPoint(20, 0)});
        line->SetName(name);
        line->SetLogicInputSource(source);
        target->SetLogicInputSource(line);
        return line;
    }
};

// The elements follow the host and the description, as controls are written: graphic ones
// first. The delay's width and the description's height come from the font.
const char* const kSheetText = R"(object LogicPanel1: TPanel
  Left = 0
  Top = 0
  Width = 600
  Height = 400
  TabOrder = -1
  object MultiPolyline2: TgcMultiPolyline
    Left = 0
    Top = 0
    Width = 600
    Height = 400
    Unique = 2
    Align = alClient
    object LogicLine9: TLogicLine
      Host = MultiPolyline2
      PolyPoints = <
        item
          X = 60
          Y = 30
        end
        item
          X = 120
          Y = 30
        end>
      LogicInputSource = LogicInput3
    end
    object LogicLine10: TLogicLine
      Host = MultiPolyline2
      PolyPoints = <
        item
          X = 60
          Y = 30
        end
        item
          X = 120
          Y = 70
        end>
      LogicInputSource = LogicInput3
    end
  end
  object LogicDescription8: TLogicDescription
    Left = 300
    Top = 20
    Width = 150
    Height = %2
    Caption = 'Pump start'
    Transparent = True
    WordWrap = True
  end
  object LogicInput3: TLogicInput
    Left = 20
    Top = 20
    Width = 40
    Height = 20
    Caption = 'Pump'
    LogicState = True
  end
  object LogicInput4: TLogicInput
    Left = 20
    Top = 80
    Width = 40
    Height = 20
    Caption = 'PB'
    OneShot = True
  end
  object LogicNot5: TLogicNot
    Left = 120
    Top = 25
    Width = 10
    Height = 10
    LogicInputSource = LogicLine9
  end
  object LogicDelay6: TLogicDelay
    Left = 120
    Top = 60
    Width = %1
    Height = 20
    LogicInputSource = LogicLine10
    DelayType = dtOn
    Interval = 2500
    InvertOut = True
  end
  object LogicOneShot7: TLogicOneShot
    Left = 120
    Top = 120
    Width = 30
    Height = 20
    Invert = True
  end
end
)";

TEST(UnaryFiles, ASheetOfEveryKindWritesItsStoredPropertiesAndReadsBackTheSame) {
    TSavedSheet s;
    auto* sw = s.Add<TLogicInput>("LogicInput3", 20, 20);
    sw->SetCaption("Pump");
    sw->SetLogicState(true);
    auto* button = s.Add<TLogicInput>("LogicInput4", 20, 80);
    // No caption is given to this switch, yet the expected text stores 'PB' for it.
    button->SetOneShot(true);
    auto* inverter = s.Add<TLogicNot>("LogicNot5", 120, 25);
    auto* delay = s.Add<TLogicDelay>("LogicDelay6", 120, 60);
    delay->SetDelayType(dtOn);
    delay->SetInterval(2500);
    delay->SetInvertOut(true);
    auto* pulse = s.Add<TLogicOneShot>("LogicOneShot7", 120, 120);
    pulse->SetInvert(true);
    auto* note = s.Add<TLogicDescription>("LogicDescription8", 300, 20);
    note->SetCaption("Pump start");
    s.Wire("LogicLine9", sw, inverter);
    s.Wire("LogicLine10", sw, delay);
    // Exactly the delay's interval, so the on-delay has timed out when the sheet is saved. Its
    // state is not in the expected text, which is why it has to count again after reading.
    s.clock.Advance(2500);
    ASSERT_TRUE(delay->LogicState());

    const std::string text = ToText(s.root.get());
    // Each arg call fills the lowest numbered marker left, so the width goes to %1 and the height
    // to %2 although %2 stands earlier in the text.
    const QString expected = QString(kSheetText).arg(delay->Width()).arg(note->Height());
    EXPECT_EQ(text, expected.toStdString());

    // A second clock for the tree that is read, so advancing it later times that delay alone. It
    // is declared before the tree and so outlives it.
    TVirtualClock clock;
    TClockScope scope(clock);
    TOwned read = ReadText(text);
    // Compared before any time passes on the new clock.
    EXPECT_EQ(ToText(read.get()), text);
    auto* readSwitch = static_cast<TLogicInput*>(read->FindComponent("LogicInput3"));
    auto* readNot = static_cast<TLogicNot*>(read->FindComponent("LogicNot5"));
    auto* readDelay = static_cast<TLogicDelay*>(read->FindComponent("LogicDelay6"));
    auto* readButton = static_cast<TLogicInput*>(read->FindComponent("LogicInput4"));
    // The casts do not check the class, so this catches names that were not found before they are
    // used.
    ASSERT_TRUE(readSwitch && readNot && readDelay && readButton);
    EXPECT_TRUE(readSwitch->LogicState());
    EXPECT_FALSE(readNot->LogicState());
    EXPECT_TRUE(readButton->OneShot());
    EXPECT_EQ(readButton->Caption(), "PB");
    // The caption is not stored for the delay; it follows from the type and interval read back:
    // dtOn gives TON and 2500 ms gives 2.5.
    EXPECT_EQ(readDelay->Caption(), "TON 2.5");
    // The delay starts counting again from the values its line re-delivered.
    EXPECT_FALSE(readDelay->LogicState());
    // The state is still False, but InvertOut was read back as True, so the output is already
    // True.
    EXPECT_TRUE(readDelay->Output());
    clock.Advance(2500);
    EXPECT_TRUE(readDelay->LogicState());
}

} // namespace
