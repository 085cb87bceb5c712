#pragma once

#include "TControl.h"

// Publishes the common control properties. Each class calls these in its own declaration order,
// since the files write properties in that order; the defaults differ between classes.
namespace TControlProps {
void Align(TClassInfo& c, TAlign def = alNone);
void Caption(TClassInfo& c);
void Color(TClassInfo& c, TColor def = clBtnFace);
void Cursor(TClassInfo& c);
void Font(TClassInfo& c);
void Hint(TClassInfo& c);
void ParentColor(TClassInfo& c, bool def);
void ParentFont(TClassInfo& c);
void PopupMenu(TClassInfo& c);
void ShowHint(TClassInfo& c);
void TabOrder(TClassInfo& c);
void Visible(TClassInfo& c);
// The run a container control publishes in this order: Color, Font, ParentColor, ParentFont,
// PopupMenu, ShowHint, TabOrder, Visible.
void ContainerProperties(TClassInfo& c, TColor colorDefault, bool parentColorDefault);
// Mouse events, shown by the inspector; never written.
void MouseEvents(TClassInfo& c);
const QStringList& AlignNames();
const QStringList& CursorNames();
} // namespace TControlProps
