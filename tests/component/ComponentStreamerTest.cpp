/*
 * Checks that a tree of components can be written as text and read back, and that bad text gives
 * exact error messages. Writing goes from components to a stream tree, then to binary, then to
 * text; reading runs those steps backwards, or feeds the parsed text to the streamer as events. A
 * fixture stands in for the window that owns both the menu and the root control, so references out
 * of the root have something to resolve against. Classes must be registered before a read, because
 * the reader makes child objects from the class names in the text.
 */
#include "BinaryStream.h"
#include "EComponentError.h"
#include "StreamConverters.h"
#include "TClassRegistry.h"
#include "TComponentStreamer.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TScrollBox.h"
#include "TShape.h"
#include "TTabSheet.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

using TOwned = std::unique_ptr<TComponent, TComponentDeleter>;

// Runs again with each fixture; registering a name a second time changes nothing. TPopupMenu is
// left out because the tests construct the menu themselves and no text declares one as an object.
void RegisterToolkit() {
    RegisterClasses({&TPageControl::StaticClass(), &TTabSheet::StaticClass(),
                     &TScrollBox::StaticClass(), &TPanel::StaticClass(), &TShape::StaticClass(),
                     &TLabel::StaticClass()});
}

// The text is made from the binary form rather than straight from the components, so an expected
// string here covers the tree writer, the binary writer and the converter together.
std::string ToText(const TComponent* root) {
    return BinaryToText(WriteBinaryStream(TComponentStreamer::WriteTree(root)));
}

// The root must already exist: the outermost object of the text fills it, and only the objects
// inside are created. The context is where a dotted name such as LogicForm.PopupMenu1 is looked
// up.
void ReadText(const std::string& text, TComponent* root, TComponent* context = nullptr) {
    TComponentStreamer::ReadTree(ReadBinaryStream(TextToBinary(text)), root, context);
}

// The two ways a file becomes components: the tree of its binary form, or the events of the
// text read one by one (what Open does). Both must build the same diagram with the same errors.
enum class TReader { Tree, Events };

void ReadWith(TReader reader, const std::string& text, TComponent* root,
              TComponent* context = nullptr) {
    if (reader == TReader::Tree) return ReadText(text, root, context);
    // The stream has to outlive the ReadEvents call, since the callback holds it by reference and
    // pulls the text through it while the components are being built.
    std::istringstream in(text);
    TComponentStreamer::ReadEvents([&](TStreamHandler& events) { TextToBinaryEvents(in, events); },
                                   root, context);
}

// Tree is 0 and Events is 1, values that BothReadersBuildTheSameDiagram uses as array indexes.
const TReader kReaders[] = {TReader::Tree, TReader::Events};

// A window-like owner of the sheet menu, as the diagram window is.
struct Fixture {
    // Owns the menu and the page control, which are made with this form as owner. The raw pointers
    // below only refer to them and go stale when the fixture ends.
    TOwned form{new TComponent};
    TPopupMenu* menu = nullptr;
    TPageControl* pages = nullptr;
    Fixture() {
        RegisterToolkit();
        // The name is part of the streamed data: the menu lies outside the root, so it is written
        // as LogicForm.PopupMenu1.
        form->SetName("LogicForm");
        menu = new TPopupMenu(form.get());
        menu->SetName("PopupMenu1");
    }
    // Call it once per fixture. A second PageControl1 under the same form would raise the name
    // clash error.
    TPageControl* NewRoot() {
        pages = new TPageControl(form.get());
        pages->SetName("PageControl1");
        return pages;
    }
};

TEST(ComponentStreamer, WritesTheTreeWithStoredPropertiesInDeclarationOrder) {
    Fixture f;
    TPageControl* root = f.NewRoot();
    root->SetBounds(0, 0, 773, 566);
    root->SetAlign(alClient);
    root->SetParentFont(false);
    root->SetTabOrder(2);
    auto* sheet = new TTabSheet(root);
    sheet->SetName("TabSheet1");
    sheet->SetPageControl(root);
    sheet->SetCaption("Main");
    auto* box = new TScrollBox(root);
    box->SetName("ScrollBox2");
    box->SetParent(sheet);
    box->SetBounds(0, 0, 765, 538);
    box->HorzScrollBar()->SetSmooth(true);
    box->HorzScrollBar()->SetTracking(true);
    box->SetColor(clWhite);
    box->SetTabOrder(0);
    auto* panel = new TPanel(root);
    panel->SetName("LogicPanel3");
    panel->SetParent(box);
    panel->SetBounds(0, 0, 2500, 1900);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    panel->SetPopupMenu(f.menu);
    panel->SetTabOrder(0);
    // Made before the label but expected after it in the text: children are written in stacking
    // order, where graphic controls such as the label come below windowed ones such as this panel.
    auto* element = new TPanel(root);
    element->SetName("Element5");
    element->SetParent(panel);
    element->SetBounds(50, 50, 40, 20);
    element->SetTabOrder(1);
    auto* label = new TLabel(root);
    label->SetName("Label4");
    label->SetParent(panel);
    label->SetCaption("It's a note");
    // Moves the label but keeps its current size. The expected text takes the same width and
    // height from the label, so no font-dependent numbers are fixed here.
    label->SetBounds(344, 8, label->Width(), label->Height());
    root->SetActivePage(sheet);
    const std::string width = std::to_string(label->Width()), height = std::to_string(label->Height());

    // ActivePage is a bare name because the sheet belongs to the root, while PopupMenu carries its
    // owner's name. The apostrophe in the caption is written as code 39 between two quoted pieces.
    const std::string expected =
        "object PageControl1: TPageControl\r\n"
        "  Left = 0\r\n  Top = 0\r\n  Width = 773\r\n  Height = 566\r\n"
        "  ActivePage = TabSheet1\r\n  Align = alClient\r\n"
        "  Font.Charset = DEFAULT_CHARSET\r\n  Font.Color = clWindowText\r\n"
        "  Font.Height = -11\r\n  Font.Name = 'MS Sans Serif'\r\n  Font.Style = []\r\n"
        "  ParentFont = False\r\n  TabOrder = 2\r\n"
        "  object TabSheet1: TTabSheet\r\n"
        "    Caption = 'Main'\r\n"
        "    object ScrollBox2: TScrollBox\r\n"
        "      Left = 0\r\n      Top = 0\r\n      Width = 765\r\n      Height = 538\r\n"
        "      HorzScrollBar.Smooth = True\r\n      HorzScrollBar.Tracking = True\r\n"
        "      Color = clWhite\r\n      ParentColor = False\r\n      TabOrder = 0\r\n"
        "      object LogicPanel3: TPanel\r\n"
        "        Left = 0\r\n        Top = 0\r\n        Width = 2500\r\n        Height = 1900\r\n"
        "        BevelOuter = bvNone\r\n        Color = clWhite\r\n"
        "        PopupMenu = LogicForm.PopupMenu1\r\n        TabOrder = 0\r\n"
        "        object Label4: TLabel\r\n"
        "          Left = 344\r\n          Top = 8\r\n          Width = " + width + "\r\n"
        "          Height = " + height + "\r\n          Caption = 'It'#39's a note'\r\n"
        "        end\r\n"
        "        object Element5: TPanel\r\n"
        "          Left = 50\r\n          Top = 50\r\n          Width = 40\r\n          Height = 20\r\n"
        "          TabOrder = 1\r\n"
        "        end\r\n"
        "      end\r\n"
        "    end\r\n"
        "  end\r\n"
        "end\r\n";
    const std::string text = ToText(root);
    EXPECT_EQ(text, expected);
    // Sheet tabs, scroll box Tracking and Smooth: only what differs from the defaults.
    EXPECT_EQ(text.find("TabSheet1: TTabSheet\r\n    Left"), std::string::npos);

    // Reading it back into a fresh root and writing again gives the same bytes.
    Fixture g; // a second window so the names don't clash
    TPageControl* root2 = g.NewRoot();
    ReadText(text, root2, g.form.get());
    EXPECT_EQ(ToText(root2), text);
    auto* panel2 = dynamic_cast<TPanel*>(root2->FindComponent("LogicPanel3"));
    ASSERT_NE(panel2, nullptr);
    // The text names LogicForm.PopupMenu1, and both fixtures have one. Getting g's menu shows that
    // the name was resolved in the context passed to the read, not tied to the menu it was written
    // from.
    EXPECT_EQ(panel2->PopupMenu(), g.menu);
    EXPECT_EQ(panel2->Parent(), root2->FindComponent("ScrollBox2"));
    // ActivePage comes before the sheet's own object in the text, so this reference can only be
    // set once the sheet has been created.
    EXPECT_EQ(root2->ActivePage(), root2->FindComponent("TabSheet1"));
}

TEST(ComponentStreamer, ReadErrorsCarryTheReadersMessages) {
    struct Case {
        const char* child;
        const char* message;
    };
    // Each child is placed inside a PageControl1 object. Failures tied to a property carry the
    // object and property path, while an unknown class or a duplicate name has no such prefix. An
    // object without a name is reported by its class, as in TShape.Wide. The value 16777216 is one
    // more than Qt's largest widget size, 16777215.
    const Case cases[] = {
        {"object Shape1: TNoSuchClass\r\nend\r\n", "Class TNoSuchClass not found"},
        {"object Shape1: TShape\r\n  Colour = 5\r\nend\r\n",
         "Error reading Shape1.Colour: Property Colour does not exist"},
        {"object Shape1: TShape\r\n  Shape = 12\r\nend\r\n",
         "Error reading Shape1.Shape: Invalid property value"},
        {"object Shape1: TShape\r\n  Shape = stStar\r\nend\r\n",
         "Error reading Shape1.Shape: Invalid property value"},
        {"object Shape1: TShape\r\n  Left = 'x'\r\nend\r\n",
         "Error reading Shape1.Left: Invalid property value"},
        // Bounds beyond Qt's largest widget size would overflow the geometry sums.
        {"object Shape1: TShape\r\n  Left = 16777216\r\nend\r\n",
         "Error reading Shape1.Left: Invalid property value"},
        {"object Shape1: TShape\r\n  Height = -2147483648\r\nend\r\n",
         "Error reading Shape1.Height: Invalid property value"},
        {"object Shape1: TShape\r\n  Name = 'Shape 2'\r\nend\r\n",
         "Error reading Shape1.Name: 'Shape 2' is not a valid component name"},
        {"object Shape1: TShape\r\n  Left.X = 1\r\nend\r\n",
         "Error reading Shape1.Left.X: Invalid property path"},
        {"object TShape\r\n  Wide = 1\r\nend\r\n",
         "Error reading TShape.Wide: Property Wide does not exist"},
        {"object Shape1: TShape\r\nend\r\nobject Shape1: TShape\r\nend\r\n",
         "A component named Shape1 already exists"},
    };
    for (const TReader reader : kReaders)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.child);
            SCOPED_TRACE(reader == TReader::Tree ? "tree" : "events");
            // A new root for each case and reader, so a Shape1 left by one failed read can't clash
            // with the next.
            Fixture f;
            TPageControl* root = f.NewRoot();
            const std::string text =
                std::string("object PageControl1: TPageControl\r\n") + c.child + "end\r\n";
            try {
                ReadWith(reader, text, root, f.form.get());
                // Records the failure without leaving the test, so the remaining cases still run.
                ADD_FAILURE() << "no error";
            } catch (const EComponentError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
            // The loading state must be cleared even when the read ends in an exception.
            EXPECT_FALSE(root->IsLoading());
            // Whatever was made is owned by the root and placed, never a window of its own.
            for (int i = 0; i < root->ComponentCount(); ++i) {
                auto* control = dynamic_cast<QWidget*>(root->Components(i));
                if (!control) continue;
                EXPECT_TRUE(control->parentWidget() == nullptr || control->parentWidget() == root)
                    << root->Components(i)->Name().toStdString();
            }
        }
}

TEST(ComponentStreamer, UnknownReferencesStayUnsetAndLoadedRunsInOrder) {
    // Static because a member function of a local class can't use the enclosing function's
    // automatic variables. It therefore outlives a round and is cleared for each reader.
    static QStringList loadedOrder;
    class TProbe : public TPanel {
    public:
        using TPanel::TPanel;
        void Loaded() override {
            TPanel::Loaded();
            loadedOrder << Name();
        }
    };
    // Static because the registry keeps the address of the class info rather than a copy. TPanel
    // as the ancestor lets the text set panel properties such as PopupMenu on the probe.
    static const TClassInfo probe("TProbePanel", &TPanel::StaticClass(),
                                  [](TComponent* owner) { return new TProbe(owner); });
    RegisterClass(probe);
    for (const TReader reader : kReaders) {
    SCOPED_TRACE(reader == TReader::Tree ? "tree" : "events");
    loadedOrder.clear();
    Fixture f;
    TPageControl* root = f.NewRoot();
    ReadWith(reader,
             "object PageControl1: TPageControl\r\n"
             "  object Outer: TProbePanel\r\n"
             "    PopupMenu = NoSuchMenu\r\n"
             "    object Inner: TProbePanel\r\n"
             "      PopupMenu = LogicForm.PopupMenu1\r\n"
             "    end\r\n"
             "  end\r\n"
             "  object Second: TProbePanel\r\n"
             "  end\r\n"
             "end\r\n",
             root, f.form.get());
    // A control's Loaded runs after those of its children, and siblings follow the order of the
    // text: Inner ends inside Outer, and Second comes last.
    EXPECT_EQ(loadedOrder.join(","), "Inner,Outer,Second");
    auto* outer = dynamic_cast<TPanel*>(root->FindComponent("Outer"));
    auto* inner = dynamic_cast<TPanel*>(root->FindComponent("Inner"));
    // Unlike an unknown property or class, a reference that names nothing raises no error; the
    // property just stays null.
    EXPECT_EQ(outer->PopupMenu(), nullptr);
    EXPECT_EQ(inner->PopupMenu(), f.menu);
    EXPECT_EQ(inner->Parent(), outer);
    EXPECT_EQ(outer->parentWidget(), root);
    }
}

// The caption mixes quoted pieces with character codes, some that fit in one byte (252) and some
// that don't (1087), so both readers must agree on wide characters too.
TEST(ComponentStreamer, BothReadersBuildTheSameDiagram) {
    // Sheets, nested controls, sub-object properties, references back and forward, a dotted
    // reference into the context, identifiers and strings of every spelling the binary form
    // changes, and a control whose parent is not a windowed control.
    const std::string text =
        "object PageControl1: TPageControl\r\n"
        "  Left = 0\r\n"
        "  Width = 773\r\n"
        "  ParentFont = false\r\n"
        "  object TabSheet1: TTabSheet\r\n"
        "    Caption = 'Main'\r\n"
        "    object ScrollBox2: TScrollBox\r\n"
        "      HorzScrollBar.Smooth = TRUE\r\n"
        "      Color = clWhite\r\n"
        "      object LogicPanel3: TPanel\r\n"
        "        Width = 2500\r\n"
        "        PopupMenu = LogicForm.PopupMenu1\r\n"
        "        object Label1: TLabel\r\n"
        "          Caption = 'Pump '#252'ber '#1087#1088#1080'v'\r\n"
        "          Font.Name = 'Courier'\r\n"
        "          Font.Style = [fsBold, fsItalic]\r\n"
        "        end\r\n"
        "        object Shape1: TShape\r\n"
        "          Shape = stCircle\r\n"
        "        end\r\n"
        "      end\r\n"
        "    end\r\n"
        "  end\r\n"
        "  object TabSheet2: TTabSheet\r\n"
        "    Caption = 'Second'\r\n"
        "  end\r\n"
        "end\r\n";
    std::string written[2];
    for (const TReader reader : kReaders) {
        Fixture f;
        TPageControl* root = f.NewRoot();
        ReadWith(reader, text, root, f.form.get());
        written[int(reader)] = ToText(root);
        EXPECT_EQ(root->PageCount(), 2);
        EXPECT_EQ(dynamic_cast<TPanel*>(root->FindComponent("LogicPanel3"))->PopupMenu(), f.menu);
        // A widget without a parent counts as a window in Qt, so this shows that each control was
        // placed inside another widget.
        for (const char* name : {"TabSheet1", "ScrollBox2", "LogicPanel3", "Label1", "Shape1"})
            EXPECT_FALSE(dynamic_cast<QWidget*>(root->FindComponent(name))->isWindow()) << name;
    }
    // The two outputs are compared with each other and not with the input, which spells booleans
    // as false and TRUE and leaves out properties the writer adds.
    EXPECT_EQ(written[1], written[0]);
    // Two empty results would also be equal, so this makes sure that content was really read.
    EXPECT_NE(written[0].find("Caption = 'Main'"), std::string::npos);
}

} // namespace
