/*
 * Checks the run-time descriptions of component properties: their order, kinds, defaults and
 * stored conditions, and reading and writing values through them. A class gives its TPropInfo
 * entries by name, and an entry works on whatever object it is handed, including a sub-object
 * fetched through another entry. The last test covers collections, whose items are made by a
 * factory and whose changes are reported by a callback.
 */
#include "TCollection.h"
#include "TPanel.h"
#include "TScrollBox.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList Names(const TClassInfo& c) {
    QStringList out;
    for (const TPropInfo* p : c.AllProperties()) out << p->Name;
    return out;
}

TEST(PropertyRegistry, ListsAncestorsFirstInDeclarationOrder) {
    const QStringList names = Names(TPanel::StaticClass());
    EXPECT_EQ(names.mid(0, 6).join(","), "Name,Tag,Left,Top,Width,Height");
    EXPECT_LT(names.indexOf("BevelOuter"), names.indexOf("Color"));
    EXPECT_LT(names.indexOf("Color"), names.indexOf("PopupMenu"));
    EXPECT_LT(names.indexOf("PopupMenu"), names.indexOf("TabOrder"));
}

TEST(PropertyRegistry, DescribesKindsTypesAndDefaults) {
    struct Case {
        const char* name;
        TPropKind kind;
        const char* type;
        // Empty means that the property declares no default, which differs from a default of 0
        // such as Tag has. For BevelOuter, 2 is the position of bvRaised in the names checked
        // below, counted from 0.
        std::optional<int64_t> def;
    };
    const Case cases[] = {
        {"Tag", TPropKind::Integer, "Integer", 0},
        {"Left", TPropKind::Integer, "Integer", std::nullopt},
        {"BevelOuter", TPropKind::Enumeration, "TBevelCut", 2},
        {"Color", TPropKind::Integer, "TColor", clBtnFace},
        {"Visible", TPropKind::Boolean, "Boolean", 1},
        {"Caption", TPropKind::String, "TCaption", std::nullopt},
        {"PopupMenu", TPropKind::Component, "TPopupMenu", std::nullopt},
        {"Font", TPropKind::Class, "TFont", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPropInfo* p = TPanel::StaticClass().FindProperty(c.name);
        // Stops the test here for an unknown name, since p is dereferenced next.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Kind, c.kind);
        EXPECT_EQ(p->TypeName, c.type);
        EXPECT_EQ(p->Default, c.def);
    }
    EXPECT_EQ(TPanel::StaticClass().FindProperty("BevelOuter")->EnumNames.join(","),
              "bvNone,bvLowered,bvRaised,bvSpace");
    EXPECT_EQ(TPanel::StaticClass().FindProperty("NoSuchProperty"), nullptr);
}

TEST(PropertyRegistry, SettersAndStoredConditionsWorkThroughTheRegistry) {
    std::unique_ptr<TPanel, TComponentDeleter> panel(new TPanel);
    const TClassInfo& c = panel->ClassInfo();
    // Integers go through SetOrd and strings through SetStr; the typed getters must then see the
    // same value.
    c.FindProperty("Width")->SetOrd(panel.get(), 2500);
    EXPECT_EQ(panel->Width(), 2500);
    c.FindProperty("Caption")->SetStr(panel.get(), "Pump");
    EXPECT_EQ(c.FindProperty("Caption")->GetStr(panel.get()), "Pump");

    // The font is stored only while the panel has a font of its own.
    const TPropInfo* font = c.FindProperty("Font");
    EXPECT_FALSE(font->IsStoredFor(panel.get()));
    auto* fontObject = static_cast<TFont*>(font->GetObject(panel.get()));
    const TPropInfo* fontName = fontObject->ClassInfo().FindProperty("Name");
    // Writing to the font reached through the registry gives the panel a font of its own:
    // ParentFont turns false, and the stored condition checked above as false turns true.
    fontName->SetStr(fontObject, "Arial");
    EXPECT_EQ(panel->Font()->Name(), "Arial");
    EXPECT_FALSE(panel->ParentFont());
    EXPECT_TRUE(font->IsStoredFor(panel.get()));

    // Sub-object of a scroll box: HorzScrollBar.Tracking.
    std::unique_ptr<TScrollBox, TComponentDeleter> box(new TScrollBox);
    const TPropInfo* horz = box->ClassInfo().FindProperty("HorzScrollBar");
    auto* bar = horz->GetObject(box.get());
    // A Boolean is written as an ordinal, 1 for true, on the scroll bar object and not on the box.
    bar->ClassInfo().FindProperty("Tracking")->SetOrd(bar, 1);
    EXPECT_TRUE(box->HorzScrollBar()->Tracking());

    // Names are never written; event handlers neither.
    EXPECT_FALSE(c.FindProperty("Name")->IsStoredFor(panel.get()));
}

TEST(PropertyRegistry, CollectionsHoldItemsWithTheirOwnProperties) {
    struct TPoint : TCollectionItem {
        using TCollectionItem::TCollectionItem;
        int x = 0;
    };
    // The factory makes the item for each Add and Insert, so the collection holds TPoint objects
    // although it is described by the base item class.
    TCollection points(TCollectionItem::StaticClass(),
                       [](TCollection* c) { return std::make_unique<TPoint>(c); });
    int changes = 0;
    points.OnChanged = [&](TCollectionItem*) { ++changes; };
    auto* a = points.Add();
    auto* b = points.Add();
    auto* c = points.Insert(0);
    EXPECT_EQ(points.IndexOf(c), 0);
    EXPECT_EQ(a->Index(), 1);
    // The order goes from c, a, b to b, c, a. Delete(1) then removes c and leaves b, a. Two Adds,
    // one Insert, one SetIndex and one Delete make the five changes expected at the end.
    b->SetIndex(0);
    EXPECT_EQ(points.Items(0), b);
    points.Delete(1);
    EXPECT_EQ(points.Count(), 2);
    EXPECT_EQ(changes, 5);
}

} // namespace
