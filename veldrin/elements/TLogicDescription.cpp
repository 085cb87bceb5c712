/*
 * Lets a text note be edited, resized, deleted and dragged on its sheet. A left press in Design
 * mode stores the grabbed point, and moves and the release then shift the label by the pointer's
 * distance from it. A right press opens the menu directly, after its delete entry has been matched
 * to the current mode.
 */
#include "TLogicDescription.h"

#include "TDiagramServices.h"
#include "TPopupMenu.h"
#include "ValueEditors.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMetaObject>

const TClassInfo& TLogicDescription::StaticClass() {
    static const TClassInfo info("TLogicDescription", &TLabel::StaticClass(),
                                 [](TComponent* owner) { return new TLogicDescription(owner); });
    return info;
}

TLogicDescription::TLogicDescription(TComponent* owner) : TLabel(owner) {
    SetWordWrap(true);
    SetCaption("Logic description");
    SetTransparent(true);
    SetBounds(50, 50, 150, 50); // the height then follows the wrapped text
    menu_ = new TPopupMenu(this);
    menu_->AddItem("Edit description", [this] { EditDescriptionClick(); });
    menu_->AddItem("Set width", [this] { SetWidthClick(); });
    menu_->AddItem("Delete description", [this] { DeleteDescriptionClick(); });
}

void TLogicDescription::EditDescriptionClick() {
    SetCaption(EditMemoText(this, Name(), "Enter description:", Caption()));
}

void TLogicDescription::SetWidthClick() {
    SetWidth(EditWidth(this, Width()));
}

void TLogicDescription::DeleteDescriptionClick() {
    Free(); // chosen from the menu, it is deleted once its own mouse press is over
}

// --- mouse --------------------------------------------------------------------------------------

void TLogicDescription::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const bool design = DiagramServices().LogicMode() == lmDesign;
    if (design && button == mbLeft) grab_ = QPoint(x, y);
    if (button != mbRight || (shift & ssCtrl) || (shift & ssDouble)) return;
    // Set at each opening, because the label is not told when the mode changes.
    menu_->Items(kDeleteItem)->setEnabled(design);
    menu_->SetPopupComponent(this);
    menu_->Popup(ClientToScreen(QPoint(x, y))); // "Delete description" frees it: nothing follows
}

void TLogicDescription::MouseMove(TShiftState shift, int x, int y) {
    if ((shift & ssLeft) && DiagramServices().LogicMode() == lmDesign) FollowPointer(x, y);
}

void TLogicDescription::MouseUp(TMouseButton button, TShiftState, int x, int y) {
    if (button == mbLeft && DiagramServices().LogicMode() == lmDesign) FollowPointer(x, y);
}

// x and y are relative to the label. With Left 100 and a grab at 20, a pointer at 35 gives 100 +
// 35 - 20 = 115. The pointer is then at 20 within the label again, so grab_ stays valid throughout
// the drag.
void TLogicDescription::FollowPointer(int x, int y) {
    // Descriptions move freely: no grid.
    SetBounds(Left() + x - grab_.x(), Top() + y - grab_.y(), Width(), Height());
    update();
}

// Accepting the event keeps Qt from passing it on to the parent widget.
void TLogicDescription::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
}
