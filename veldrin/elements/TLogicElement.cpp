/*
 * Supplies what the logic elements share: input binding, state colours, dragging, painting and the
 * popup menu. State changes set a colour and ask for one repaint, which paintEvent carries out
 * before handing the scaled canvas to Paint. Moving an element pulls the ends of its input lines
 * along and reports the new output point to its consumers. Popup entries are only declared at
 * construction; the menu is built when first needed, and its commands run through RunPopupCommand
 * because a command may free the element.
 */
#include "TLogicElement.h"

#include "Geometry.h"
#include "Grid.h"
#include "TControlProps.h"
#include "TLogicLine.h"
#include "TPopupMenu.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"
#include "ValueEditors.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>

namespace {
// Menus whose element was freed by one of their own commands; they may still be on the call
// stack, so they go only at the next command or when the application ends.
std::vector<std::unique_ptr<TPopupMenu, TComponentDeleter>>& Graveyard() {
    static std::vector<std::unique_ptr<TPopupMenu, TComponentDeleter>> graves;
    // The static initialiser registers the hook once, on first use. Qt runs it while the
    // application object is torn down, so the menus go before static destruction.
    static const bool hooked = [] {
        qAddPostRoutine([] { Graveyard().clear(); });
        return true;
    }();
    (void)hooked;
    return graves;
}

// Every element of a kind declares the same captions: they are kept once, by number.
QStringList& Captions() {
    static QStringList captions;
    return captions;
}
// The number is the caption's position in Captions(): the first caption gets 0, and a repeated one
// gets the number it already has. Entries are not removed, so stored numbers stay valid.
int CaptionNumber(const QString& caption) {
    static QHash<QString, int> numbers;
    if (auto it = numbers.constFind(caption); it != numbers.constEnd()) return *it;
    Captions().append(caption);
    numbers.insert(caption, int(Captions().size()) - 1);
    return int(Captions().size()) - 1;
}

} // namespace

const TClassInfo& TLogicElement::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicElement", &TWinControl::StaticClass());
        TControlProps::Cursor(c);
        TControlProps::Hint(c);
        c.Enum<TLogicElement, THelpType>("HelpType", "THelpType", {"htKeyword", "htContext"},
                                         &TLogicElement::HelpType, &TLogicElement::SetHelpType,
                                         htContext);
        c.Str<TLogicElement>("HelpKeyword", &TLogicElement::HelpKeyword,
                             &TLogicElement::SetHelpKeyword);
        c.Int<TLogicElement>("HelpContext", &TLogicElement::HelpContext,
                             &TLogicElement::SetHelpContext, 0, "THelpContext");
        return c;
    }();
    return info;
}

TLogicElement::TLogicElement(TComponent* owner) : TWinControl(owner) {
    // The state starts False, written with force so that every colour starts red.
    SetForceUpdate(true);
    SetLogicState(false);
}

TLogicElement::~TLogicElement() {
    // A menu whose command freed its element is still showing: it goes later.
    if (inPopupCommand_ && popup_) Graveyard().push_back(std::move(popup_));
}

// --- inputs -------------------------------------------------------------------------------------

TComponent* TLogicElement::InputSource(int index) const {
    // Sources are held as ISignalSource; one that is not also a TComponent reads as null here.
    return dynamic_cast<TComponent*>(Input(index).Source());
}

void TLogicElement::SetInputSource(int index, TComponent* source) {
    // Asks the source to announce its removal, which arrives in Notification and unbinds the
    // input. Without it the input could keep a pointer to a deleted component.
    FreeNotification(source);
    Input(index).SetSource(dynamic_cast<ISignalSource*>(source));
}

void TLogicElement::InputUnbound(TSignalInput&, ISignalSource* oldSource) {
    // The loose end of the line moves aside and is selected, unless the line is going away.
    auto* line = dynamic_cast<TPolyLine*>(oldSource);
    if (!line || line->IsDestroying()) return;
    // Point -1 is the end that sat at the input, the same one AttachInputLines moves. It shifts
    // left by kDetachOffset; if no point comes back, nothing is selected.
    if (TPolyPoint* vertex = line->MovePointBy(-1, -kDetachOffset, 0)) {
        vertex->SetSelected(true);
        line->SetSelected(true);
    }
}

void TLogicElement::InputBound(TSignalInput&) {
    AttachInputLines();
}

void TLogicElement::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove) return;
    // The loop does not stop at the first match, because one component may feed several inputs.
    for (int i = 0; i < InputCount(); ++i)
        if (InputSource(i) == component) SetInputSource(i, nullptr);
}

void TLogicElement::Destroying() {
    UnbindInputsOnDestroy();
    TWinControl::Destroying();
}

void TLogicElement::UnbindInputsOnDestroy() {
    for (int i = 0; i < InputCount(); ++i) {
        // Each input has its own try: a failure while unbinding input 0 must not leave input 1
        // bound.
        try {
            SetInputSource(i, nullptr);
        } catch (...) {
            // The element goes away whatever its lines do.
        }
    }
}

// --- state and colours --------------------------------------------------------------------------

void TLogicElement::OutputChanged() {
    // Kept apart from the body colour, which follows LogicState() rather than Output().
    outputColor_ = Output() ? clLime : clRed;
    RequestRepaint();
}

void TLogicElement::StateSettled() {
    SetStateColors(LogicState());
    RequestRepaint();
}

void TLogicElement::RequestRepaint() {
    // One request until the paint comes: a change running through the element many times
    // before the next paint asks only once.
    if (paintPending_) return;
    paintPending_ = true;
    update();
    // Until the paint, a change of state only has to be shown by it.
    SetLookWaits(true);
}

void TLogicElement::SetStateColors(bool state) {
    bodyColor_ = state ? clLime : clRed;
}

void TLogicElement::Loaded() {
    TWinControl::Loaded();
    SortConsumers();
}

// --- mode ---------------------------------------------------------------------------------------

void TLogicElement::SetLogicMode(TLogicMode mode) {
    if (mode == logicMode_) return;
    logicMode_ = mode;
    ModeChanged();
}

void TLogicElement::ModeChanged() {
    EnableDesignItems();
}

// --- geometry -----------------------------------------------------------------------------------

QPoint TLogicElement::OutputPoint() const {
    // The middle of the right edge: an element at (50, 50) sized 60 x 20 gives (110, 60).
    return {Left() + Width(), Top() + Height() / 2};
}

void TLogicElement::BroadcastOutputPosition() {
    const QPoint p = OutputPoint();
    ShowOutputPosition(p);
    // Count() is read again on each pass, and each handler has its own try, so one failing
    // consumer does not keep the later ones from hearing the position.
    for (int i = 0; i < OutputEvents().Count(); ++i) {
        try {
            const TOutputEvent& item = OutputEvents().Items(i);
            if (item.PositionHandler) item.PositionHandler(0, p.x(), p.y());
        } catch (...) {
            // A failure inside a consumer's handler is ignored.
        }
    }
}

// Inputs fed by something other than a polyline, such as a sending connector bound directly, have
// no line end to move and are skipped.
void TLogicElement::AttachInputLines() {
    for (int i = 0; i < InputCount(); ++i)
        if (auto* line = dynamic_cast<TPolyLine*>(Input(i).Source())) {
            const QPoint p = InputPoint(i);
            line->MovePointTo(-1, p.x(), p.y());
        }
}

// The new consumer needs the output point at once; the others are simply told it again.
void TLogicElement::ConsumerAdded(TOutputEvent&) {
    BroadcastOutputPosition();
}

// --- dragging -----------------------------------------------------------------------------------

int TLogicElement::Snap(int v) const {
    return snapOn_ ? SnapToGrid(v) : v;
}

void TLogicElement::SetSnapOn(bool on) {
    if (on == snapOn_) return;
    snapOn_ = on;
    // Turning snapping on moves the element to the grid and keeps its size; turning it off leaves
    // the position alone.
    if (on) SetBounds(Snap(Left()), Snap(Top()), Width(), Height());
}

void TLogicElement::MouseDown(TMouseButton button, TShiftState, int x, int y) {
    if (logicMode_ != lmDesign || button != mbLeft) return;
    dragFrame_ = true;
    update();
    // Held in the panel's coordinates, because x and y are relative to an element that moves
    // during the drag.
    dragStart_ = {Left() + x, Top() + y};
    // The part of the panel that is visible: the scroll box's view, in panel coordinates.
    TWinControl* panel = Parent();
    QRect visible;
    if (panel) {
        if (auto* box = dynamic_cast<TScrollBox*>(panel->Parent()))
            visible = box->VisibleRect();
        else if (panel->Parent())
            visible = panel->Parent()->ClientRect();
        else
            visible = panel->ClientRect();
        // Turns the view from the coordinates of the panel's parent into those of the panel. With
        // the panel scrolled to Left -200, a view from 0 to 400 becomes 200 to 600.
        visible = ShiftedRect(visible, QPoint(-panel->Left(), -panel->Top()));
    }
    dragLimit_ = visible;
    dragBounds_ = GetDragBounds();
}

void TLogicElement::MouseMove(TShiftState shift, int x, int y) {
    // dragFrame_ shows that a press was recorded here; without one, dragStart_ and the limits
    // would be left from an earlier drag.
    if (logicMode_ != lmDesign || !(shift & ssLeft) || !dragFrame_) return;
    const int px = Left() + x, py = Top() + y;
    // If a move of 13 snaps to 10, dragStart_ advances by 10 and the next move begins with the 3
    // left over. The limiting gets the same snapping function, so a step cut short at the border
    // can also be put on the grid.
    const QPoint step = DragStepWithin(dragLimit_, dragBounds_,
                                       QPoint(Snap(px - dragStart_.x()), Snap(py - dragStart_.y())),
                                       [this](int v) { return Snap(v); });
    const int dx = step.x(), dy = step.y();
    const QRect r = ShiftedRect(dragBounds_, step);
    // The snapped step only: the rest carries over to the next move.
    dragStart_ += QPoint(dx, dy);
    SetBounds(r.left(), r.top(), Width(), Height());
    dragBounds_ = r;
    // Both calls compute their points from the element's position, so they must follow SetBounds.
    AttachInputLines();
    BroadcastOutputPosition();
}

// The mode is not checked, so a drag begun in Design mode still loses its frame if the mode has
// changed before the release.
void TLogicElement::MouseUp(TMouseButton button, TShiftState, int, int) {
    if (button != mbLeft || !dragFrame_) return;
    dragFrame_ = false;
    update();
}

// --- painting -----------------------------------------------------------------------------------

void TLogicElement::paintEvent(QPaintEvent*) {
    SettleLook(); // while the paint is still pending: it asks for no other
    paintPending_ = false;
    SetLookWaits(false);
    QPainter canvas(this);
    canvas.fillRect(rect(), Qt::white); // every element's background
    // The background is filled in the widget's own rect() and so comes before the scaling; what
    // follows is drawn in element coordinates.
    ScaleCanvas(canvas);
    canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    canvas.setBrush(Qt::NoBrush);
    Paint(canvas);
}

void TLogicElement::Paint(QPainter& canvas) {
    // With a one-pixel pen, Qt's drawRect covers one pixel more than the given size each way, so a
    // 60 x 20 element passes 59 x 19 to keep the frame inside.
    if (dragFrame_) canvas.drawRect(0, 0, Width() - 1, Height() - 1);
}

// --- drop of a wire end -------------------------------------------------------------------------

bool TLogicElement::LineDragOver(const TLogicLineDragObject&, int, int) {
    // By default a line may be dragged over the element, but dropping it has no effect; kinds that
    // bind lines override both methods.
    return true;
}

void TLogicElement::LineDragDrop(const TLogicLineDragObject&, int, int) {}

// --- popup --------------------------------------------------------------------------------------

void TLogicElement::DeclarePopup(const std::vector<TPopupEntry>& table) {
    for (const TPopupEntry& entry : table)
        popupItems_.push_back({entry.command, CaptionNumber(entry.caption), entry.designOnly});
    popup_.reset(); // rebuilt with the new items when next needed
}

TLogicElement::TPopupEntry TLogicElement::InvertInputItem(const QString& caption, int index) {
    return {caption, [this, index] { InvertInputClick(index); }};
}

// The final true marks the entry as design-only: EnableDesignItems disables it in any other mode.
TLogicElement::TPopupEntry TLogicElement::DisconnectInputItem(const QString& caption, int index) {
    return {caption, [this, index] { DisconnectInputClick(index); }, true};
}

TLogicElement::TPopupEntry TLogicElement::InvertOutputItem() {
    return {"Invert Output", [this] { InvertOutputClick(); }};
}

TLogicElement::TPopupEntry TLogicElement::ChangeHintItem(const QString& caption) {
    return {caption, [this] { ChangeHintClick(); }};
}

TLogicElement::TPopupEntry TLogicElement::AddOutputLineItem() {
    return {"Add Output LogicLine", [this] { AddOutputLogicLineClick(); }, true};
}

TLogicElement::TPopupEntry TLogicElement::DeleteElementItem(std::function<void()> command) {
    // A kind that needs its own deletion steps passes a command; an empty one selects the shared
    // deletion.
    if (!command) command = [this] { DeleteLogicElementClick(); };
    return {"Delete LogicElement", std::move(command), true};
}

// Returns null for an element that declared no entries.
TPopupMenu* TLogicElement::Menu() {
    if (!popup_ && !popupItems_.empty()) {
        popup_.reset(new TPopupMenu);
        for (const TPopupItemDecl& item : popupItems_) {
            // The menu item keeps its own copy of the command. If the command frees the element,
            // popupItems_ goes with it, while the copy lives on in the menu that the destructor
            // hands to Graveyard().
            auto command = item.command;
            popup_->AddItem(Captions().at(item.caption),
                            [this, command] { RunPopupCommand(command); });
        }
        SetPopupMenu(popup_.get());
        // Mode changes made before the menu existed had no items to act on, so the current mode is
        // applied now.
        EnableDesignItems();
    }
    return popup_.get();
}

QAction* TLogicElement::PopupItem(int index) {
    TPopupMenu* menu = Menu();
    return menu ? menu->Items(index) : nullptr;
}

void TLogicElement::EnableDesignItems() {
    if (!popup_) return;
    for (size_t i = 0; i < popupItems_.size(); ++i)
        if (popupItems_[i].designOnly) popup_->Items(int(i))->setEnabled(logicMode_ == lmDesign);
}

void TLogicElement::contextMenuEvent(QContextMenuEvent* e) {
    // The menu has to be built and set before the base handler looks for it.
    Menu();
    TWinControl::contextMenuEvent(e); // may free this element: nothing follows
}

void TLogicElement::RunPopupCommand(const std::function<void()>& command) {
    Graveyard().clear(); // no earlier menu is still showing now
    // The QPointer turns null when the command deletes the element, so the guard writes the flag
    // only to a living one. The guard also runs when the command throws; a flag left set would
    // send the menu to Graveyard() at a later, unrelated deletion.
    const QPointer<QObject> alive(this);
    inPopupCommand_ = true;
    struct TReset {
        const QPointer<QObject>& alive;
        TLogicElement* element;
        ~TReset() {
            if (alive) element->inPopupCommand_ = false;
        }
    } reset{alive, this};
    command();
}

// --- shared commands ----------------------------------------------------------------------------

void TLogicElement::AddOutputLogicLineClick() {
    TgcMultiPolyline* host = ServiceCurrentMultiPolyline();
    if (!host) return;
    const QPoint p = OutputPoint();
    // The line starts at the output point and ends kNewLineOffset away from it, with that end
    // still unbound.
    TLogicLine* line = host->CreateLine({p, p + kNewLineOffset});
    if (!line) return;
    line->SetSelected(true);
    if (const QString name = ServiceNextComponentName("LogicLine"); !name.isEmpty())
        line->SetName(name);
    // Makes this element the line's source, after the line has been selected and named.
    line->SetLogicInputSource(this);
}

void TLogicElement::DeleteLogicElementClick() {
    TOutputEvents& events = OutputEvents();
    // Runs backwards because a freed line removes its own entry: with three consumers, freeing the
    // line at 2 leaves 0 and 1 in place. The check inside covers a removal that shortens the list
    // by more than one.
    for (int i = events.Count() - 1; i >= 0; --i) {
        if (i >= events.Count()) continue;
        TOutputEvent& item = events.Items(i);
        item.Priority = kNoPriority;
        // A line that feeds nothing else goes with its element (it unregisters itself).
        auto* line = dynamic_cast<TLogicLine*>(item.Consumer);
        if (line && line->ConsumerCount() == 0) TComponent::Free(line);
    }
    // The consumers that remain are numbered only after the loop has dropped the lines and reset
    // the priorities.
    RenumberConsumers();
    Free();
}

void TLogicElement::DisconnectInputClick(int index) {
    SetInputSource(index, nullptr);
    update();
}

void TLogicElement::InvertOutputClick() {
    SetInvertOut(!InvertOut());
}

void TLogicElement::InvertInputClick(int index) {
    TSignalInput& input = Input(index);
    input.SetInvert(!input.Invert());
}

void TLogicElement::ChangeHintClick() {
    // The editor starts with the caption when there is no hint yet. An empty result also switches
    // the hint off in the next step.
    SetHint(EditHint(this, Hint().isEmpty() ? Caption() : Hint()));
    SetShowHint(!Hint().isEmpty());
    update();
}
