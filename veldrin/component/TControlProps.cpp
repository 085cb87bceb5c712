/*
 * Registers the control properties that classes have in common, one function per property, each
 * adding to the class description it is given a name, accessors of TControl and, for some, a
 * default. A class calls them while building its own description, so the order of its calls
 * becomes the order of its properties. Color and Font also decide per control whether their value
 * is stored.
 */
#include "TControlProps.h"

#include "TPopupMenu.h"

namespace TControlProps {

// The order follows TAlign, so a value is the index of its name: alLeft is 3 and names[3] is
// "alLeft".
const QStringList& AlignNames() {
    static const QStringList names{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
    return names;
}

// Cursor constants run downwards from 0, so a name's index is its constant negated: crSize is -5
// and stands at index 5. A new cursor goes at the end, with the next lower constant.
const QStringList& CursorNames() {
    static const QStringList names{
        "crDefault", "crNone",      "crArrow",    "crCross",   "crIBeam",    "crSize",
        "crSizeNESW", "crSizeNS",   "crSizeNWSE", "crSizeWE",  "crUpArrow",  "crHourGlass",
        "crDrag",    "crNoDrop",    "crHSplit",   "crVSplit",  "crMultiDrag", "crSQLWait",
        "crNo",      "crAppStart",  "crHelp",     "crHandPoint"};
    return names;
}

void Align(TClassInfo& c, TAlign def) {
    c.Enum<TControl, TAlign>("Align", "TAlign", AlignNames(), &TControl::Align, &TControl::SetAlign,
                             def);
}

void Caption(TClassInfo& c) {
    c.Str<TControl>("Caption", &TControl::Caption, &TControl::SetCaption, "TCaption");
}

void Color(TClassInfo& c, TColor def) {
    TPropInfo& p = c.Int<TControl>("Color", &TControl::Color, &TControl::SetColor, def, "TColor");
    // A colour taken from the parent is not stored.
    p.Stored = [](const TPersistent* o) { return !static_cast<const TControl*>(o)->ParentColor(); };
}

void Cursor(TClassInfo& c) {
    c.Int<TControl>("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, "TCursor");
}

// There is no setter: the control's own TFont is handed out and changed in place. Such a change
// fires its OnChange, which clears ParentFont, and from then on the font counts as stored.
void Font(TClassInfo& c) {
    TPropInfo& p = c.Object<TControl>("Font", &TFont::StaticClass(),
                                      [](const TControl* o) -> TPersistent* { return o->Font(); });
    p.Stored = [](const TPersistent* o) { return !static_cast<const TControl*>(o)->ParentFont(); };
}

void Hint(TClassInfo& c) { c.Str<TControl>("Hint", &TControl::Hint, &TControl::SetHint); }

void ParentColor(TClassInfo& c, bool def) {
    c.Bool<TControl>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, def);
}

void ParentFont(TClassInfo& c) {
    c.Bool<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
}

void PopupMenu(TClassInfo& c) {
    c.Ref<TControl, TPopupMenu>("PopupMenu", &TPopupMenu::StaticClass(), &TControl::PopupMenu,
                                &TControl::SetPopupMenu);
}

void ShowHint(TClassInfo& c) {
    c.Bool<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false);
}

void TabOrder(TClassInfo& c) {
    c.Int<TControl>("TabOrder", &TControl::TabOrder, &TControl::SetTabOrder, {}, "TTabOrder");
}

void Visible(TClassInfo& c) {
    c.Bool<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, true);
}

// Moving a call here reorders the properties of every class that publishes this run.
void ContainerProperties(TClassInfo& c, TColor colorDefault, bool parentColorDefault) {
    Color(c, colorDefault);
    Font(c);
    ParentColor(c, parentColorDefault);
    ParentFont(c);
    PopupMenu(c);
    ShowHint(c);
    TabOrder(c);
    Visible(c);
}

void MouseEvents(TClassInfo& c) {
    const QString mouse = "(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer)";
    // Press and release share one signature; a move has no button to report, so it spells out its
    // own.
    c.Method("OnMouseDown", "TMouseEvent", "procedure" + mouse);
    c.Method("OnMouseMove", "TMouseMoveEvent",
             "procedure(Sender: TObject; Shift: TShiftState; X, Y: Integer)");
    c.Method("OnMouseUp", "TMouseEvent", "procedure" + mouse);
}

} // namespace TControlProps
