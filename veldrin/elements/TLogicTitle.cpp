/*
 * A label that the user drags with the left button and renames from its popup menu. A press stores
 * the grab point, and later moves and the release shift the label by the pointer's distance from
 * it.
 */
#include "TLogicTitle.h"

#include "TPopupMenu.h"
#include "ValueEditors.h"

const TClassInfo& TLogicTitle::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicTitle", &TLabel::StaticClass(),
                     [](TComponent* owner) { return new TLogicTitle(owner); });
        c.Int<TLogicTitle>("Count", &TLogicTitle::Count, &TLogicTitle::SetCount, 0);
        c.Str<TLogicTitle>("Version", &TLogicTitle::Version, &TLogicTitle::SetVersion);
        return c;
    }();
    return info;
}

TLogicTitle::TLogicTitle(TComponent* owner) : TLabel(owner) {
    SetColor(clWhite);
    SetCaption("KDG Title");
    SetBounds(344, 8, Width(), Height());
    menu_ = new TPopupMenu(this);
    menu_->AddItem("Change description", [this] { ChangeDescription(); });
    SetPopupMenu(menu_);
}

void TLogicTitle::ChangeDescription() { SetCaption(EditDescription(this, Caption())); }

void TLogicTitle::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (button == mbLeft) grab_ = QPoint(x, y);
}

void TLogicTitle::MouseMove(TShiftState shift, int x, int y) {
    if (shift & ssLeft) FollowPointer(x, y);
}

void TLogicTitle::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    // The release applies its own position too, as the pointer may have moved since the last move
    // event.
    if (button == mbLeft) FollowPointer(x, y);
}

// The coordinates are relative to the title, so each step brings the grab point back under the
// pointer: grabbed at x 5 with the pointer now at 12, the title moves 7 to the right.
void TLogicTitle::FollowPointer(int x, int y) {
    // The title moves freely: no grid.
    SetBounds(Left() + x - grab_.x(), Top() + y - grab_.y(), Width(), Height());
    Invalidate();
}
