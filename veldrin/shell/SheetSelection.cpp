/*
 * Keeps the elements and descriptions picked on a sheet, frames them, and turns mouse and key
 * events into selecting, group moves and deletion. An event filter on the application narrows
 * events to this window in design mode; the gesture set at the press decides what later moves and
 * the release do. A handler returning true keeps the event from the widget, while false lets the
 * element or the lines have it. Entries can outlast their elements, so dead ones are skipped or
 * pruned before use. Frames paint nothing while a TSelectionFramesHidden exists.
 */
#include "SheetSelection.h"

#include "Geometry.h"
#include "Grid.h"
#include "TLogicDescription.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TPanel.h"
#include "TPolyLine.h"
#include "TPopupMenu.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <unordered_set>

namespace {

// How far outside its element a frame is drawn, in pixels.
constexpr int kFrameMargin = 2;
const QColor kFrameColor(0, 120, 215);

// A count and not a flag, so that nested scopes keep the frames hidden until the outermost one
// ends.
int hiddenFrames = 0;

QRect DragBoundsOf(TControl* element) {
    // A logic element states its own bounds for dragging, which may differ from its widget
    // rectangle; a description is measured by that rectangle.
    if (auto* logic = dynamic_cast<TLogicElement*>(element)) return logic->GetDragBounds();
    return element->BoundsRect();
}

// The part of the panel that is visible: the scroll box's view, in panel coordinates.
QRect VisiblePart(TWinControl* panel) {
    QRect visible;
    if (!panel) return visible;
    if (auto* box = dynamic_cast<TScrollBox*>(panel->Parent()))
        visible = box->VisibleRect();
    else if (panel->Parent())
        visible = panel->Parent()->ClientRect();
    else
        visible = panel->ClientRect();
    // Moves the view from the parent's coordinates into the panel's: with the panel scrolled to
    // Left -40, a view starting at x 0 starts at 40 on the panel.
    return ShiftedRect(visible, QPoint(-panel->Left(), -panel->Top()));
}

} // namespace

// The thin frame around one selected element. It lies on the sheet just outside the element,
// follows it, lets the mouse through and goes with it.
class TSelectionFrame : public QWidget {
public:
    // The frame is a sibling of its element, not a child: it can then reach outside the element,
    // and the element's geometry applies to it unchanged. It also makes the sheet's panel the
    // owner of the frame.
    explicit TSelectionFrame(QWidget* element)
        : QWidget(element->parentWidget()), element_(element) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        element->installEventFilter(this);
        Follow();
        raise();
    }

    void Follow() {
        if (!element_) return;
        setGeometry(element_->geometry().adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin,
                                                  kFrameMargin));
        // isVisible is also false while the element's sheet is hidden; the Show event caught below
        // brings the frame back.
        setVisible(element_->isVisible() && shown_);
    }
    void SetShown(bool shown) {
        shown_ = shown;
        Follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == element_) switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                Follow();
                break;
            default:
                break;
            }
        // The element's events are only watched, so they go on to the element as usual.
        return QWidget::eventFilter(watched, e);
    }
    void paintEvent(QPaintEvent*) override {
        // Rendering a panel paints its child widgets too, frames included. Painting nothing here
        // keeps them out of the picture without hiding and showing widgets.
        if (TSelectionFramesHidden::Active()) return;
        QPainter painter(this);
        painter.setPen(QPen(kFrameColor, 1));
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws the right and bottom lines at x + width and y + height, so one
        // pixel is taken off to keep them inside the widget.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    // Becomes null when the element is destroyed before its frame, which Follow checks for.
    QPointer<QWidget> element_;
    bool shown_ = true;
};

TSelectionFramesHidden::TSelectionFramesHidden() {
    ++hiddenFrames;
}
TSelectionFramesHidden::~TSelectionFramesHidden() {
    --hiddenFrames;
}
bool TSelectionFramesHidden::Active() {
    return hiddenFrames > 0;
}

// --- the selection ------------------------------------------------------------------------------

bool TSheetSelection::TEntry::Alive() const {
    // widget is tested first, because element must not be followed once the widget is gone. An
    // element still in the middle of its destruction also counts as dead.
    return widget && !element->IsDestroying();
}

TSheetSelection::TSheetSelection(TLogicForm* form) : QObject(form), form_(form) {
    // Installed on the application, so the selection sees mouse and key events before the widget
    // they are meant for.
    qApp->installEventFilter(this);
}

TSheetSelection::~TSheetSelection() {
    // The frames are children of the sheet panels, so they would stay behind if they were not
    // deleted here.
    for (TEntry& entry : entries_)
        delete entry.frame.data();
}

std::vector<TControl*> TSheetSelection::Elements() const {
    std::vector<TControl*> elements;
    for (const TEntry& entry : entries_)
        if (entry.Alive()) elements.push_back(entry.element);
    return elements;
}

bool TSheetSelection::Contains(const TControl* element) const {
    // Compares addresses without following element, and the test on widget keeps a dead entry from
    // matching a new control at the same address.
    for (const TEntry& entry : entries_)
        if (entry.widget && entry.element == element) return true;
    return false;
}

bool TSheetSelection::Selectable(const QWidget* widget) {
    return dynamic_cast<const TLogicElement*>(widget) ||
           dynamic_cast<const TLogicDescription*>(widget);
}

QWidget* TSheetSelection::FrameOf(const TControl* element) const {
    for (const TEntry& entry : entries_)
        if (entry.widget && entry.element == element) return entry.frame;
    return nullptr;
}

void TSheetSelection::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->Alive()) {
            ++it;
            continue;
        }
        // Deleting a null pointer does nothing, so a frame that has already gone with its element
        // does no harm here.
        delete it->frame.data();
        it = entries_.erase(it);
    }
}

void TSheetSelection::Select(TControl* element) {
    Prune();
    if (element && !Contains(element)) Add(element);
}

// Does not look for duplicates: Select and SelectEnclosed check before they call it, and Deselect
// counts on one entry for an element.
void TSheetSelection::Add(TControl* element) {
    auto* frame = new TSelectionFrame(element);
    frame->SetShown(Designing());
    // The frame goes when its element goes.
    connect(element, &QObject::destroyed, frame, &QObject::deleteLater);
    entries_.push_back({element, element, frame});
}

void TSheetSelection::Deselect(TControl* element) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->widget && it->element == element) {
            delete it->frame.data();
            entries_.erase(it);
            // erase has invalidated the iterator, so the loop must stop here.
            break;
        }
    Prune();
}

void TSheetSelection::Clear() {
    for (TEntry& entry : entries_)
        delete entry.frame.data();
    entries_.clear();
}

// Leaving design mode hides the frames but keeps the entries, so the same elements are framed
// again on return. A gesture under way is dropped together with its rubber band.
void TSheetSelection::ModeChanged() {
    Prune();
    for (TEntry& entry : entries_)
        if (entry.frame) entry.frame->SetShown(Designing());
    if (!Designing()) {
        gesture_ = TGesture::None;
        if (band_) band_->hide();
    }
}

void TSheetSelection::DeleteSelected() {
    // Guarded pointers, because a delete command can destroy other elements in the list and plain
    // pointers would then dangle.
    std::vector<QPointer<TControl>> elements;
    for (TControl* element : Elements())
        elements.emplace_back(element);
    // Emptied before the first deletion, so no entry or frame refers to an element while it is
    // being destroyed.
    Clear();
    for (const QPointer<TControl>& element : elements) {
        // An earlier deletion may have taken this one with it.
        if (!element || element->IsDestroying()) continue;
        if (auto* description = dynamic_cast<TLogicDescription*>(element.data())) {
            description->DeleteDescriptionClick();
            continue;
        }
        auto* logic = dynamic_cast<TLogicElement*>(element.data());
        if (!logic) continue;
        // The element's own "Delete LogicElement" command, which each kind may have made its own.
        QAction* command = nullptr;
        if (TPopupMenu* menu = logic->Menu())
            for (int i = 0; i < menu->ItemCount(); ++i)
                if (menu->Items(i) && menu->Items(i)->text() == "Delete LogicElement")
                    command = menu->Items(i);
        // Triggering the menu action runs whatever that element has connected to it; the direct
        // call serves elements without such an item.
        if (command)
            command->trigger();
        else
            logic->DeleteLogicElementClick();
    }
}

// --- mouse and keys -----------------------------------------------------------------------------

bool TSheetSelection::Designing() const {
    return form_->LogicMode == lmDesign;
}

bool TSheetSelection::InWindow(const QWidget* widget) const {
    return widget && widget->window() == form_;
}

bool TSheetSelection::LineEngaged() const {
    TgcMultiPolyline* host = form_->CurrentMultiPolyline;
    if (!host) return false;
    // Engaged means a drag on the host itself, or a point, a whole line or a segment being moved
    // on one of its lines.
    if (host->DragState() != cdNone) return true;
    for (TPolyLine* line : host->Lines())
        if (line->MovingPoints() || line->MovingLine() || line->MovingSegment()) return true;
    return false;
}

bool TSheetSelection::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!InWindow(widget)) return false;
    // Outside design mode events pass untouched, and a gesture begun earlier cannot resume later.
    if (!Designing()) {
        gesture_ = TGesture::None;
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        return KeyPress(key->key(), key->modifiers());
    }
    auto* mouse = static_cast<QMouseEvent*>(e);
    const QPoint pos = mouse->position().toPoint();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) return false;
        return MousePress(widget, pos, mouse->modifiers());
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is the element's own, as it always was: its
        // first press and release have already selected.
        gesture_ = TGesture::None;
        return false;
    case QEvent::MouseMove:
        // Moves without the left button held are hovering and belong to the widget.
        if (!(mouse->buttons() & Qt::LeftButton)) return false;
        return MouseMove(widget, pos);
    default:
        if (mouse->button() != Qt::LeftButton) return false;
        return MouseRelease(widget, pos);
    }
}

// Picks the gesture by what was hit: Shift on an element toggles it, an element of a larger
// selection starts a group drag, and the sheet or its lines may start a rubber band. Other presses
// leave the gesture at None, so their moves and release pass through.
bool TSheetSelection::MousePress(QWidget* widget, const QPoint& pos, Qt::KeyboardModifiers mods) {
    TPanel* panel = form_->CurrentLogicPanel;
    gesture_ = TGesture::None;
    moved_ = false;
    if (!panel) return false;
    const bool shift = mods & Qt::ShiftModifier;
    if (widget->parentWidget() == panel && Selectable(widget)) {
        auto* element = dynamic_cast<TControl*>(widget);
        if (!element) return false;
        pressed_ = element;
        pressedOn_ = widget;
        if (shift) {
            if (Contains(element))
                Deselect(element);
            else
                Select(element);
            gesture_ = TGesture::Toggle;
            return true; // the press, its moves and its release are the selection's
        }
        // Dead entries must go before size is read, or a single live element could be taken for a
        // group.
        Prune();
        if (Contains(element) && entries_.size() > 1) {
            BeginGroupDrag(element, panel->LogicalPoint(widget->mapTo(panel, pos)));
            return true;
        }
        // Pressing an unselected element makes it the whole selection; one already selected alone
        // stays as it is.
        if (!Contains(element)) {
            Clear();
            Select(element);
        }
        return false; // a single element's press and drag stay its own
    }
    if (widget == form_->CurrentMultiPolyline.data() || widget == panel) {
        // With Shift held, what the rubber band encloses is added to the present selection.
        if (!shift) Clear();
        gesture_ = TGesture::Sheet;
        pressedOn_ = widget;
        // Kept in the panel's widget coordinates and not as a LogicalPoint, because SelectEnclosed
        // compares the band with widget geometry.
        origin_ = widget->mapTo(panel, pos);
        return false; // the lines see the press: a line hit there is theirs
    }
    return false;
}

bool TSheetSelection::MouseMove(QWidget* widget, const QPoint& pos) {
    TPanel* panel = form_->CurrentLogicPanel;
    // A gesture belongs to the widget that was pressed; moves reported by another are left alone.
    if (widget != pressedOn_.data() || !panel) return false;
    const QPoint p = widget->mapTo(panel, pos);
    switch (gesture_) {
    case TGesture::Toggle:
        return true;
    case TGesture::GroupClick:
    case TGesture::GroupDrag:
        // The first move turns the click into a drag, even if it is too small for a grid step. The
        // release then keeps the group and does not select one element alone.
        gesture_ = TGesture::GroupDrag;
        GroupDragTo(panel->LogicalPoint(p));
        return true;
    case TGesture::Sheet:
        // A press that took hold of a line, a vertex or a wire end leaves the sheet to the lines.
        if (LineEngaged()) {
            gesture_ = TGesture::None;
            return false;
        }
        // Reached once per band: LineEngaged is asked on the first move, when the lines have
        // already handled the press, and not again while the band is drawn.
        gesture_ = TGesture::Band;
        if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, panel);
        // The band is reused between sheets, and setParent hides a widget, so show must follow.
        if (band_->parentWidget() != panel) band_->setParent(panel);
        [[fallthrough]];
    case TGesture::Band:
        band_->setGeometry(QRect(origin_, p).normalized());
        band_->show();
        band_->raise();
        return true;
    case TGesture::None:
        return false;
    }
    return false;
}

bool TSheetSelection::MouseRelease(QWidget* widget, const QPoint& pos) {
    // Copied and reset first, so the gesture is over on each way out, including the early return.
    const TGesture gesture = gesture_;
    gesture_ = TGesture::None;
    TPanel* panel = form_->CurrentLogicPanel;
    if (widget != pressedOn_.data() || !panel) return false;
    switch (gesture) {
    case TGesture::Toggle:
        return true;
    case TGesture::GroupClick:
        // A click on one element of several selects it alone.
        if (auto* element = dynamic_cast<TControl*>(pressed_.data())) {
            Clear();
            Select(element);
        }
        return true;
    case TGesture::GroupDrag:
        // Takes in the distance between the last move and the point of release.
        GroupDragTo(panel->LogicalPoint(widget->mapTo(panel, pos)));
        return true;
    case TGesture::Band:
        if (band_) band_->hide();
        SelectEnclosed(QRect(origin_, widget->mapTo(panel, pos)).normalized());
        return false; // the lines see the release as they always have
    default:
        return false;
    }
}

bool TSheetSelection::KeyPress(int key, Qt::KeyboardModifiers mods) {
    // Shift is not in the list, so Shift+Delete deletes as well.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    Prune();
    // With nothing selected, Escape and Delete go on to the widget that has the focus.
    if (entries_.empty()) return false;
    if (key == Qt::Key_Escape) {
        Clear();
        return true;
    }
    if (key == Qt::Key_Delete) {
        DeleteSelected();
        return true;
    }
    return false;
}

// --- moving a group -----------------------------------------------------------------------------

void TSheetSelection::BeginGroupDrag(TControl* element, const QPoint& pos) {
    gesture_ = TGesture::GroupClick;
    pressed_ = element;
    dragStart_ = pos;
    // Taken once at the start, so the limit stays the same for the whole drag.
    dragLimit_ = VisiblePart(form_->CurrentLogicPanel);
    dragBounds_ = QRect();
    // Uniting with the null rectangle gives the other one, so the first member sets the bounds.
    for (TControl* member : Elements())
        dragBounds_ = dragBounds_.united(DragBoundsOf(member));
}

// The group moves as one element whose bounds enclose them all: the same snapped steps, held
// within the same visible part of the sheet.
void TSheetSelection::GroupDragTo(const QPoint& p) {
    const QPoint step = DragStepWithin(
        dragLimit_, dragBounds_,
        QPoint(SnapToGrid(p.x() - dragStart_.x()), SnapToGrid(p.y() - dragStart_.y())), SnapToGrid);
    const int dx = step.x(), dy = step.y();
    const QRect r = ShiftedRect(dragBounds_, step);
    if (dx == 0 && dy == 0) return;
    // Advances by the step applied and not to the pointer, so the remainder counts in the next
    // move: from 100 to 113 with an applied step of 10, the start becomes 110 and 3 is carried
    // over.
    dragStart_ += QPoint(dx, dy);
    dragBounds_ = r;
    moved_ = true;
    for (TControl* member : Elements()) {
        member->SetBounds(member->Left() + dx, member->Top() + dy, member->Width(),
                          member->Height());
        if (auto* logic = dynamic_cast<TLogicElement*>(member)) {
            // Done after SetBounds, so that the lines are brought along from the element's new
            // position.
            logic->AttachInputLines();
            logic->BroadcastOutputPosition();
        }
    }
}

void TSheetSelection::SelectEnclosed(const QRect& band) {
    TPanel* panel = form_->CurrentLogicPanel;
    if (!panel) return;
    Prune();
    // Holds what is already selected; insert fails for those, which keeps Add from making a second
    // entry.
    std::unordered_set<const TControl*> members;
    for (const TEntry& entry : entries_)
        members.insert(entry.element);
    const QObjectList children = panel->children(); // a copy: each selection adds a frame
    for (QObject* child : children) {
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        // The whole widget has to lie inside the band; touching or crossing it is not enough.
        // Frames are children of the panel too, and Selectable leaves them out.
        if (!widget->isVisible() || !Selectable(widget) || !band.contains(widget->geometry()))
            continue;
        auto* element = dynamic_cast<TControl*>(widget);
        if (element && members.insert(element).second) Add(element);
    }
}
