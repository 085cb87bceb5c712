/*
 * Checks how a dotted property path is resolved from a component. A successful result pairs the
 * object that holds the last property with that property's description, and a path that cannot be
 * resolved throws one of two exception types.
 */
#include "TFont.h"
#include "TLabel.h"
#include "TPropertyPath.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(PropertyPath, FindsTheHolderAndThePropertyThroughSubObjects) {
    TLabel label;
    const TPropertyTarget caption = ResolvePropertyPath(&label, "Caption");
    EXPECT_EQ(caption.Object, &label);
    EXPECT_EQ(caption.Prop->Name, "Caption");
    // The holder is the label's font, not the label, so a caller must read or write Size on the
    // returned Object.
    const TPropertyTarget size = ResolvePropertyPath(&label, "Font.Size");
    EXPECT_EQ(size.Object, label.Font());
    EXPECT_EQ(size.Prop->Name, "Size");
}

// Each kind of failure is its own type, with the message the user is shown.
TEST(PropertyPath, FailuresAreTypedAndCarryTheirMessage) {
    enum TKind { kNotFound, kInvalidPath };
    struct TCase {
        const char* path;
        TKind kind;
        const char* message;
    };
    TLabel label;
    // The message names only the step that failed: "Font.Sise" reports Sise. A path is invalid
    // when its names exist but it goes on past a plain value (Caption.Size) or stops at a
    // sub-object (Font).
    for (const TCase& c : {TCase{"Colour", kNotFound, "Property Colour does not exist"},
                           TCase{"Fnt.Size", kNotFound, "Property Fnt does not exist"},
                           TCase{"Font.Sise", kNotFound, "Property Sise does not exist"},
                           TCase{"OnMouseDown", kNotFound, "Property OnMouseDown does not exist"},
                           TCase{"Caption.Size", kInvalidPath, "Invalid property path"},
                           TCase{"Font", kInvalidPath, "Invalid property path"}}) {
        SCOPED_TRACE(c.path);
        try {
            ResolvePropertyPath(&label, c.path);
            ADD_FAILURE() << "resolved";
        } catch (const EPropertyNotFound& e) {
            EXPECT_EQ(c.kind, kNotFound);
            EXPECT_EQ(e.Message(), c.message);
        } catch (const EInvalidPropertyPath& e) {
            EXPECT_EQ(c.kind, kInvalidPath);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace
