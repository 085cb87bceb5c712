// The inspector component: listing by kind, reading and writing values by name, through the
// property registry and the properties' setters.
#include "EComponentError.h"
#include "InspectorFixture.h"
#include "TLogicAnd.h"
#include "TLogicInput.h"
#include "TLogicLine.h"
#include "TMObjectInspector.h"

namespace {

// Every test starts from the loaded plant.txt with the inspector rooted at form->PageControl1. The
// base set-up and OpenExample run before SetRoot because it takes its root from the form.
class ObjectInspector : public InspectorFixture {
protected:
    void SetUp() override {
        InspectorFixture::SetUp();
        OpenExample("plant.txt");
        oi.SetRoot(form->PageControl1);
    }
    TMObjectInspector oi;
};

TEST_F(ObjectInspector, FilterChoosesPropertiesOrEventsInParallelLists) {
    auto* input = Named<TLogicInput>("LogicInput5");
    ASSERT_NE(input, nullptr);
    oi.SetFilter(kPropertyKinds);
    oi.Inspect(input);
    EXPECT_EQ(oi.InspectedObject(), input);
    // Fatal check: the code below indexes the lists, and one index found in Names() must address
    // the same entry in Types(), Values() and Infos().
    ASSERT_GT(oi.Count(), 5);
    EXPECT_EQ(oi.Types().size(), oi.Count());
    EXPECT_EQ(oi.Values().size(), oi.Count());
    EXPECT_EQ(oi.Infos().size(), oi.Count());
    EXPECT_FALSE(oi.Names().contains("OnDblClick"));
    const int caption = int(oi.Names().indexOf("Caption"));
    ASSERT_GE(caption, 0);
    EXPECT_EQ(oi.Values()[caption], "A");

    oi.SetFilter(kEventKinds);
    // The object is inspected again after each filter change, so the checks look at a fresh
    // listing under the new filter.
    oi.Inspect(input);
    // Comparing the whole list also proves that it holds exactly one entry, which makes index 0
    // valid below.
    ASSERT_EQ(oi.Names(), QStringList{"OnDblClick"});
    EXPECT_EQ(oi.Types()[0], "TNotifyEvent");
    EXPECT_EQ(oi.Infos()[0], "procedure(Sender: TObject)");

    oi.SetFilter(kPropertyKinds);
    oi.Inspect(Named("LogicPanel3"));
    const int font = int(oi.Names().indexOf("Font"));
    ASSERT_GE(font, 0);
    EXPECT_EQ(oi.Types()[font], "TFont");
    // A property that holds an object is listed as its type name in parentheses, not by its
    // contents.
    EXPECT_EQ(oi.Values()[font], "(TFont)");
    // The listing shows the colour's identifier, while ReadValue gives the same panel's colour as
    // the decimal 16777215, which is 0xFFFFFF.
    EXPECT_EQ(oi.Values()[oi.Names().indexOf("Color")], "clWhite");
}

TEST_F(ObjectInspector, ReadsValuesAsLines) {
    // The rows cover one textual form each: numbers, booleans, references by component name, an
    // empty set as "[]", enumeration names, and a dotted path that reaches into the Font object.
    const struct {
        const char* object;
        const char* name;
        const char* value;
    } cases[] = {
        {"LogicAnd25", "Left", "260"},
        {"LogicAnd25", "InvertOut", "False"},
        {"LogicAnd25", "Invert2", "True"},
        {"LogicAnd25", "LogicInputSource1", "LogicLine15"},
        {"LogicAnd25", "Name", "LogicAnd25"},
        {"LogicPanel3", "Color", "16777215"}, // colours as decimal numbers
        {"LogicPanel3", "Font.Style", "[]"},
        {"LogicPanel3", "BevelOuter", "bvNone"},
        {"LogicPanel3", "PopupMenu", "LogicForm.PopupMenu1"}, // of another form
        {"LogicPanel3", "Font", "(TFont)"},
    };
    for (const auto& c : cases) {
        oi.Inspect(Named(c.object));
        // ReadValue returns a list of lines, and each value in the table takes exactly one.
        EXPECT_EQ(oi.ReadValue(c.name), QStringList{c.value}) << c.object << "." << c.name;
    }
    EXPECT_EQ(oi.TypeName("Color"), "TColor");
    EXPECT_EQ(oi.FindProperty("Font")->Kind, TPropKind::Class);
    // An unknown name gives a null pointer rather than an exception; the test of refused values
    // relies on this to skip its first read.
    EXPECT_EQ(oi.FindProperty("Nothing"), nullptr);
}

TEST_F(ObjectInspector, WritesThroughTheSetters) {
    oi.Inspect(Named("LogicAnd25"));
    oi.WriteValue("Invert2", {"False"});
    EXPECT_EQ(oi.ReadValue("Invert2"), QStringList{"False"});
    oi.WriteValue("LogicInputSource1", {"LogicLine6"});
    EXPECT_EQ(oi.ReadValue("LogicInputSource1"), QStringList{"LogicLine6"});
    // An empty line clears the reference. It then reads back as a list with one empty string, not
    // as an empty list.
    oi.WriteValue("LogicInputSource1", {""});
    EXPECT_EQ(oi.ReadValue("LogicInputSource1"), QStringList{""});

    auto* panel = Named<TControl>("LogicPanel3");
    oi.Inspect(panel);
    oi.WriteValue("Font.Style", {"[fsBold,fsItalic]"});
    EXPECT_EQ(oi.ReadValue("Font.Style"), QStringList{"[fsBold,fsItalic]"});
    // TColor keeps red in its lowest byte, so decimal 255 is clRed. The setter path takes both
    // decimal numbers and identifiers such as clLime.
    oi.WriteValue("Color", {"255"});
    EXPECT_EQ(panel->Color(), clRed);
    oi.WriteValue("Color", {"clLime"});
    EXPECT_EQ(panel->Color(), clLime);
    oi.WriteValue("PopupMenu", {""});
    EXPECT_EQ(panel->PopupMenu(), nullptr);
    // The form name before the dot finds a component outside the panel's own form, and the
    // property must then hold that very object.
    oi.WriteValue("PopupMenu", {"LogicForm.PopupMenu1"});
    EXPECT_EQ(panel->PopupMenu(), form->PopupMenu1);
}

TEST_F(ObjectInspector, RefusedValuesRaiseTheirErrorsAndChangeNothing) {
    auto* gate = Named<TLogicAnd>("LogicAnd25");
    oi.Inspect(gate);
    const struct {
        const char* name;
        const char* value;
        const char* message;
    } cases[] = {
        {"Left", "abc", "Invalid property value"},
        {"InvertOut", "Maybe", "Invalid property value"},
        {"LogicInputSource1", "NoSuchLine", "Invalid property value"},
        {"LogicInputSource1", "ScrollBox2", "Invalid property value"}, // not a line
        {"Nothing", "1", "Property Nothing does not exist"},
        {"Name", "bad name", "'bad name' is not a valid component name"},
    };
    for (const auto& c : cases) {
        // The list stays empty only when the property does not exist, since a cleared reference
        // still reads as one line. The check after the write uses this to leave out "Nothing".
        const QStringList before = oi.FindProperty(c.name) ? oi.ReadValue(c.name) : QStringList();
        try {
            oi.WriteValue(c.name, {c.value});
            // Reached only if the write returned normally. It records a failure without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << c.name << " took " << c.value;
        } catch (const EComponentError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        if (!before.isEmpty()) {
            EXPECT_EQ(oi.ReadValue(c.name), before) << c.name;
        }
    }
    // Asks the gate itself rather than the inspector: after both refused sources it must still be
    // fed by the line it was loaded with.
    EXPECT_EQ(gate->LogicInputSource1(), Named("LogicLine15"));

    oi.Inspect(Named("LogicPanel3"));
    EXPECT_THROW(oi.WriteValue("Font.Style", {"[fsHeavy]"}), EInvalidPropertyValue);
    // Font is an object and takes no text as a whole, so this is a path error, whereas an unknown
    // set element or component name is a value error.
    EXPECT_THROW(oi.WriteValue("Font", {"x"}), EInvalidPropertyPath);
    EXPECT_THROW(oi.WriteValue("PopupMenu", {"LogicForm.Nothing"}), EInvalidPropertyValue);
    EXPECT_EQ(oi.ReadValue("Font.Style"), QStringList{"[]"});
}

} // namespace
