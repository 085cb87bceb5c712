/*
 * Keeps the wires of one sheet in drawing order, paints them, hands them the mouse, and runs the
 * drag that connects a wire end to another control. lines_ holds the order and hosted_ the same
 * lines as a set, so the two must change together. A press goes to the lines, and a line may
 * answer by asking for the popup or for a connect-drag. While such a drag is pending or running,
 * moves go to it and not to the lines. The dragged wire is the one selected when the drag starts.
 */
#include "TgcMultiPolyline.h"

#include "TControlProps.h"
#include "TLineDropTarget.h"
#include "TLogicLine.h"

#include <QContextMenuEvent>
#include <QPainter>

const TClassInfo& TgcMultiPolyline::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TgcMultiPolyline", &TGraphicControl::StaticClass(),
                     [](TComponent* owner) { return new TgcMultiPolyline(owner); });
        c.Int<TgcMultiPolyline>("Unique", &TgcMultiPolyline::Unique, &TgcMultiPolyline::SetUnique);
        TControlProps::Align(c);
        return c;
    }();
    return info;
}

TgcMultiPolyline::TgcMultiPolyline(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 80, 40);
}

TPopupMenu* TgcMultiPolyline::PopupItems() {
    if (popup_) return popup_.get();
    popup_.reset(new TPopupMenu);
    // The items must be added in the order of TPopupItem, because EnableDesignItems and PopupItem
    // find them by position.
    popup_->AddItem("Add Point", [this] { AddPointClick(); });
    popup_->AddItem("Delete Point", [this] { DeletePointClick(); });
    popup_->AddItem("Invert Output",
                    [this] { ForSelectedLogicLine(&TLogicLine::InvertOutputClick); });
    popup_->AddItem("Set Output Priority (-1)",
                    [this] { ForSelectedLogicLine(&TLogicLine::SetOutputPriorityClick); });
    popup_->AddItem("Disconnect Input",
                    [this] { ForSelectedLogicLine(&TLogicLine::DisconnectInputClick); });
    popup_->AddItem("Delete LogicElement",
                    [this] { ForSelectedLogicLine(&TLogicLine::DeleteLogicElementClick); });
    // The menu may be made long after the mode was last changed, so it takes over the present mode
    // here.
    EnableDesignItems();
    return popup_.get();
}

void TgcMultiPolyline::EnableDesignItems() const {
    if (!popup_) return;
    // Inverting the output and setting its priority are left out, so those two items are not
    // touched by a change of mode.
    for (TPopupItem item : {piAddPoint, piDeletePoint, piDisconnectInput, piDeleteLogicElement})
        popup_->Items(item)->setEnabled(designMode_);
}

TgcMultiPolyline::~TgcMultiPolyline() {
    FreeLines();
}

void TgcMultiPolyline::Destroying() {
    // Ended before the lines go, because the drag object refers to one of them.
    EndDrag();
    FreeLines();
    TGraphicControl::Destroying();
}

void TgcMultiPolyline::FreeLines() {
    // Last to first; each line leaves lines_ as it goes.
    while (!lines_.empty()) {
        TPolyLine* line = lines_.back();
        // A line already being destroyed must not be freed a second time, so it is only taken out
        // of both containers. For the others the loop relies on Free making the line leave lines_;
        // otherwise it would not end.
        if (line->IsDestroying()) {
            hosted_.erase(line);
            lines_.pop_back();
            continue;
        }
        TComponent::Free(line);
    }
}

void TgcMultiPolyline::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // StartDrag asked for this notice, so that a wire freed in the middle of a drag takes the drag
    // with it and leaves no dangling pointer.
    if (operation == opRemove && dragObject_ && component == dragObject_->Line()) EndDrag();
}

void TgcMultiPolyline::AddLine(TPolyLine* line) {
    // The set's insert tells whether the line is new, so adding a line twice keeps one entry in
    // lines_.
    if (!hosted_.insert(line).second) return;
    lines_.push_back(line);
    Invalidate();
}

void TgcMultiPolyline::RemoveLine(TPolyLine* line) {
    if (hosted_.erase(line) == 0) return;
    // Searched from the end: lines usually go last to first.
    auto it = std::find(lines_.rbegin(), lines_.rend(), line);
    // A reverse iterator's base() lies one element further on. In {A, B, C} with B found,
    // it.base() is C and std::next(it).base() is B, the one to erase.
    if (it != lines_.rend()) lines_.erase(std::next(it).base());
    Invalidate();
}

void TgcMultiPolyline::PlaceLineAfter(TPolyLine* line, const TPolyLine* previous) {
    auto at = std::find(lines_.begin(), lines_.end(), line);
    if (at == lines_.end()) return;
    // Taken out before previous is looked up, as the erase shifts positions. Moving A after C in
    // {A, B, C} gives {B, C} and then {B, C, A}.
    lines_.erase(at);
    auto to = previous ? std::find(lines_.begin(), lines_.end(), previous) : lines_.end();
    // With previous null or not hosted, the line goes to the front.
    lines_.insert(to == lines_.end() ? lines_.begin() : to + 1, line);
    Invalidate();
}

bool TgcMultiPolyline::Hosts(const TPolyLine* line) const {
    return hosted_.count(line) != 0;
}

int TgcMultiPolyline::Snap(int v) const {
    // A grid of 0 would make the remainder below a division by zero.
    if (!snapOn_ || gridSize_ == 0) return v;
    const int r = v % gridSize_; // keeps the sign of v, so negative values move toward zero
    // With a grid of 5, 7 leaves 2 (0.4) and becomes 5, while 8 leaves 3 (0.6) and becomes 10. -8
    // leaves -3, which is below 0.5, and becomes -5.
    return double(r) / gridSize_ >= 0.5 ? v + gridSize_ - r : v - r;
}

TLogicLine* TgcMultiPolyline::CreateLine(const std::vector<QPoint>& points) {
    if (points.size() < 2) return nullptr;
    auto* line = new TLogicLine(Owner());
    try {
        line->SetName("ALogicLine" + QString::number(unique_));
    } catch (...) {
        // A line that could not take its name is freed instead of staying with the owner. unique_
        // has not moved yet, so a failure uses up no number.
        TComponent::Free(line);
        throw;
    }
    ++unique_;
    line->SetHost(this);
    line->SetPoints(points);
    return line;
}

// With several lines selected, the first in drawing order is the answer.
TPolyLine* TgcMultiPolyline::SelectedLine() const {
    for (TPolyLine* line : lines_)
        if (line->Selected()) return line;
    return nullptr;
}

// X and Y may come from different vertices: (10, 50) and (40, 20) give (40, 50).
QPoint TgcMultiPolyline::MaxPointExtent() const {
    QPoint extent(0, 0);
    for (const TPolyLine* line : lines_)
        for (int i = 0; i < line->PointCount(); ++i) {
            extent.setX(std::max(extent.x(), line->Point(i)->X()));
            extent.setY(std::max(extent.y(), line->Point(i)->Y()));
        }
    return extent;
}

void TgcMultiPolyline::GetChildren(std::vector<TComponent*>& children, const TComponent*) const {
    for (TPolyLine* line : lines_)
        if (line->GetParentComponent() == this) children.push_back(line);
}

void TgcMultiPolyline::SetDesignMode(bool on) {
    if (on == designMode_) return;
    if (!on)
        for (TPolyLine* line : lines_)
            line->SetSelected(false);
    designMode_ = on;
    EnableDesignItems();
}

// --- mouse --------------------------------------------------------------------------------------

void TgcMultiPolyline::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    EndDrag();
    popupRequested_ = false;
    // A line's press may remove lines (the popup's commands run later, but stay careful).
    for (TPolyLine* line : std::vector<TPolyLine*>(lines_))
        if (Hosts(line)) line->MouseDown(button, shift, x, y);
    if (popupRequested_) {
        popupRequested_ = false;
        TPopupMenu* popup = PopupItems();
        popup->SetPopupComponent(this);
        // popupPos_ keeps its value after the menu opens, since AddPointClick puts the new vertex
        // there.
        popup->Popup(ClientToScreen(popupPos_));
    }
}

bool TgcMultiPolyline::RequestPopup(const QPoint& clientPos) {
    if (popupRequested_) return false;
    popupRequested_ = true;
    popupPos_ = clientPos;
    return true;
}

void TgcMultiPolyline::MouseMove(TShiftState shift, int x, int y) {
    switch (dragState_) {
    case cdPending: {
        // The threshold is a distance on screen, whatever the zoom.
        const double scale = ViewScale();
        // Each axis is tested by itself. At a scale of 2, one unit is 2 pixels and waits, two
        // units are 4 and start the drag.
        if (std::abs(x - dragOrigin_.x()) * scale < kDragThreshold &&
            std::abs(y - dragOrigin_.y()) * scale < kDragThreshold)
            return;
    }
        StartDrag();
        [[fallthrough]];
    case cdDragging:
        DragTo(x, y);
        return;
    case cdNone:
        break;
    }
    for (TPolyLine* line : std::vector<TPolyLine*>(lines_))
        if (Hosts(line)) line->MouseMoveLine(shift, x, y);
}

void TgcMultiPolyline::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Only the button that started a connect-drag ends it.
    if (dragState_ != cdNone && button != dragButton_) return;
    // A drag still pending never reached the threshold, so its release drops nothing.
    if (dragState_ == cdDragging)
        Drop(x, y);
    else
        EndDrag();
    for (TPolyLine* line : lines_)
        line->EndMove();
}

// --- connect-drag -------------------------------------------------------------------------------

void TgcMultiPolyline::BeginConnectDrag(TMouseButton button, int x, int y) {
    dragState_ = cdPending;
    dragButton_ = button;
    dragOrigin_ = {x, y};
    dragObject_.reset();
    // Under the other non-windowed controls, so that what lies on the sheet can take the drop.
    SendToBack();
}

void TgcMultiPolyline::StartDrag() {
    dragState_ = cdDragging;
    // Saved before DragTo first changes the cursor; EndDrag puts it back.
    savedCursor_ = cursor();
    // Without a selected logic line dragObject_ stays empty; the drag then shows the forbidden
    // cursor and drops nothing.
    if (auto* line = dynamic_cast<TLogicLine*>(SelectedLine())) {
        FreeNotification(line);
        dragObject_ = std::make_unique<TLogicLineDragObject>(line, !line->DragFromEnd());
    }
}

void TgcMultiPolyline::DragTo(int x, int y) {
    QPoint at;
    TLineDropTarget* target = DropTargetAt(x, y, at);
    const bool accepted =
        target && dragObject_ && target->LineDragOver(*dragObject_, at.x(), at.y());
    setCursor(accepted ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void TgcMultiPolyline::Drop(int x, int y) {
    // The drag is over before the target acts, so whatever the drop does finds the host at rest.
    const std::unique_ptr<TLogicLineDragObject> object = std::move(dragObject_);
    EndDrag();
    QPoint at;
    TLineDropTarget* target = DropTargetAt(x, y, at);
    // Asked again at the release point, so the answer given to the last move is not relied on.
    if (target && object && target->LineDragOver(*object, at.x(), at.y()))
        target->LineDragDrop(*object, at.x(), at.y());
}

void TgcMultiPolyline::EndDrag() {
    // Only a started drag has saved a cursor; after a pending one, savedCursor_ would be out of
    // date.
    if (dragState_ == cdDragging) setCursor(savedCursor_);
    dragState_ = cdNone;
    dragObject_.reset();
}

TLineDropTarget* TgcMultiPolyline::DropTargetAt(int x, int y, QPoint& targetPos) const {
    QWidget* panel = parentWidget();
    if (!panel) return nullptr;
    const QPoint p = mapToParent(WidgetPoint(QPoint(x, y)));
    // childAt gives the innermost widget under the pointer. The walk goes up from there to the
    // first drop target, and stops at the panel. Over bare sheet it meets only the host, which is
    // passed over, and the result is null.
    for (QWidget* w = panel->childAt(p); w && w != panel; w = w->parentWidget()) {
        if (w == this) continue;
        if (auto* target = dynamic_cast<TLineDropTarget*>(w)) {
            const QPoint inTarget = w->mapFrom(panel, p);
            auto* control = dynamic_cast<TControl*>(w);
            targetPos = control ? control->LogicalPoint(inTarget) : inTarget;
            return target;
        }
    }
    return nullptr;
}

// --- popup commands -----------------------------------------------------------------------------

void TgcMultiPolyline::AddPointClick() {
    TPolyLine* line = SelectedLine();
    // A negative HitSegment means the press met no segment, and the command then does nothing.
    if (line && line->HitSegment() >= 0)
        line->InsertPoint(line->HitSegment(), popupPos_.x(), popupPos_.y(), true);
}

void TgcMultiPolyline::DeletePointClick() {
    TPolyLine* line = SelectedLine();
    if (line && line->HitSegment() >= 0) line->DeleteSelectedPoint();
}

void TgcMultiPolyline::ForSelectedLogicLine(void (TLogicLine::*command)()) {
    if (auto* line = dynamic_cast<TLogicLine*>(SelectedLine())) (line->*command)();
}

// --- painting -----------------------------------------------------------------------------------

void TgcMultiPolyline::RepaintLines() {
    if (paintPending_ || !isVisible()) return;
    paintPending_ = true;
    update();
}

void TgcMultiPolyline::paintEvent(QPaintEvent* e) {
    QPainter canvas(this);
    ScaleCanvas(canvas);
    QRect area = e->rect();
    // Zoomed, the area in the host's units: every unit the pixels touch.
    if (!canvas.transform().isIdentity())
        area = canvas.transform().inverted().mapRect(area).adjusted(-1, -1, 1, 1);
    // Lines whose colours waited for this paint catch up while they are drawn; the request stays
    // pending until then, so catching up asks for no second paint.
    paintPending_ = true;
    Paint(canvas, area);
    paintPending_ = false;
}

void TgcMultiPolyline::Paint(QPainter& canvas, const QRect& area) const {
    canvas.fillRect(area, Qt::white);
    canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    canvas.setBrush(Qt::white);
    // The frame of the sheet's drawing area.
    canvas.drawRect(QRect(0, 0, Width() - 1, Height() - 1));
    for (const TPolyLine* line : lines_)
        line->Draw(canvas);
}

void TgcMultiPolyline::contextMenuEvent(QContextMenuEvent* e) {
    // Handled here: a right click over the host never opens the sheet panel's menu.
    e->accept();
}
