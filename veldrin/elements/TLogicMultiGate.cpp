#include "TLogicMultiGate.h"

#include "ElementCanvas.h"
#include "GateLeads.h"
#include "Geometry.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"
#include "TPopupMenu.h"
#include "TmoLogicInput.h"
#include "TmoLogicInputs.h"

#include <QContextMenuEvent>
#include <QPainter>

TLogicMultiGate::TLogicMultiGate(TComponent* owner)
    : TLogicMultiOp(owner), logicInputs_(std::make_unique<TmoLogicInputs>(this)),
      inputMenu_(new TPopupMenu) {
    SetBounds(50, 50, kWidth, kStandardHeight);
    DeclarePopup({InvertOutputItem(), AddOutputLineItem(), DeleteElementItem()});
    inputMenu_->AddItem("Invert Input", [this] { InvertMarkedInputClick(); });
    inputMenu_->AddItem("Move Input Up", [this] { MoveInputUpClick(); });
    inputMenu_->AddItem("Move Input Down", [this] { MoveInputDownClick(); });
    inputMenu_->AddItem("Disconnect Input", [this] { DisconnectMarkedInputClick(); });
    logicInputs_->OnChanged = [this](TCollectionItem* item) { InputsChanged(item); };
    logicInputs_->OnDeleting = [this](TCollectionItem* item) { InputDeleting(item); };
    Layout();
}

TLogicMultiGate::~TLogicMultiGate() = default;

void TLogicMultiGate::PublishProperties(TClassInfo& c) {
    c.Bool<TLogicMultiGate>("InvertOut", &TLogicMultiGate::InvertOut,
                            &TLogicMultiGate::SetInvertOut, false);
    c.Object<TLogicMultiGate>(
        "LogicInputs", &TmoLogicInputs::StaticClass(),
        [](const TLogicMultiGate* gate) -> TPersistent* { return gate->LogicInputs(); },
        TPropKind::Collection);
}

// --- inputs and layout --------------------------------------------------------------------------

int TLogicMultiGate::LayoutHeight(int inputCount) {
    return inputCount <= 4 ? kStandardHeight : kInputSpacing * inputCount + kFirstInputY;
}

int TLogicMultiGate::LayoutInputY(int inputCount, int index) {
    // Up to four inputs share the standard height, the first at the top slot and the last at
    // the bottom one; from five on each input has a slot of its own.
    constexpr int kLastStandardY = kStandardHeight - kFirstInputY;
    switch (inputCount) {
    case 0:
    case 1:
    case 2:
        return index == 0 ? kFirstInputY : kLastStandardY;
    case 3:
        return kFirstInputY + index * (kLastStandardY - kFirstInputY) / 2;
    default:
        return kFirstInputY + index * kInputSpacing;
    }
}

int TLogicMultiGate::InputLeadY(int index) const {
    return LayoutInputY(InputCount(), index);
}

int TLogicMultiGate::IndexOfSignalInput(const TSignalInput& input) const {
    for (int i = 0; i < InputCount(); ++i)
        if (&Input(i) == &input) return i;
    return -1;
}

void TLogicMultiGate::InputsChanged(TCollectionItem* changed) {
    // A new item gets its signal input; then the inputs follow the order of the items.
    auto* item = dynamic_cast<TmoLogicInput*>(changed);
    if (item && !item->SignalInput()) item->AttachSignalInput(&Input(AddInput()));
    // Only misplaced inputs are looked for, and not at all when the changed item is the last one
    // with the last input: a file adds its items one by one, each already in place.
    const int last = logicInputs_->Count() - 1;
    const bool appended = item && last >= 0 && InputCount() == last + 1 &&
                          logicInputs_->Items(last) == item && item->SignalInput() == &Input(last);
    if (!appended)
        for (int i = 0; i < logicInputs_->Count(); ++i)
            if (TSignalInput* input = logicInputs_->Items(i)->SignalInput(); input && input != &Input(i))
                MoveInput(IndexOfSignalInput(*input), i);
    // While a file is read nothing is bound to the gate yet: its layout and state wait until
    // something is, or until it is loaded (FinishReadInputs).
    if (IsReading()) {
        readInputsPending_ = true;
        return;
    }
    // The lines follow their slots, and the output point when it moved with the height.
    const bool resized = Layout();
    AttachInputLines();
    if (resized) BroadcastOutputPosition();
    Reevaluate();
    update();
}

void TLogicMultiGate::FinishReadInputs() {
    if (!readInputsPending_) return;
    readInputsPending_ = false;
    Layout();
    AttachInputLines();
    Reevaluate();
    update();
}

void TLogicMultiGate::Loaded() {
    TLogicMultiOp::Loaded();
    FinishReadInputs();
}

void TLogicMultiGate::ConsumerAdded(TOutputEvent& item) {
    // The new consumer is told the gate's output and position: both must be up to date.
    FinishReadInputs();
    TLogicMultiOp::ConsumerAdded(item);
}

void TLogicMultiGate::InputDeleting(TCollectionItem* deleting) {
    auto* item = static_cast<TmoLogicInput*>(deleting);
    if (TSignalInput* input = item->SignalInput()) {
        item->AttachSignalInput(nullptr);
        DeleteInput(IndexOfSignalInput(*input));
    }
}

bool TLogicMultiGate::Layout() {
    const int height = LayoutHeight(logicInputs_->Count());
    if (height == Height()) return false;
    SetBounds(Left(), Top(), Width(), height);
    return true;
}

void TLogicMultiGate::ReattachLines() {
    Layout();
    update();
    AttachInputLines();
    BroadcastOutputPosition();
}

// --- evaluation ---------------------------------------------------------------------------------

void TLogicMultiGate::Reevaluate() {
    SetLogicState(Evaluate());
}

bool TLogicMultiGate::EvaluateInput(TSignalInput& input, bool value) {
    // The input is recorded; a forced delivery of an unchanged value shows its colour again.
    const bool before = input.Effective();
    input.Record(value);
    if (ForceUpdate() && input.Effective() == before) {
        input.SetInputColor(before ? clLime : clRed);
        update();
    }
    // The gate passes a change on only when its own state changes.
    SetForceUpdate(false);
    return Evaluate();
}

// --- removal ------------------------------------------------------------------------------------

void TLogicMultiGate::Notification(TComponent* component, TOperation operation) {
    // Every input the removed line feeds is unbound (by the base) and then deleted.
    std::vector<TmoLogicInput*> fed;
    if (operation == opRemove && component != this)
        for (int i = 0; i < logicInputs_->Count(); ++i)
            if (logicInputs_->Items(i)->LogicInputSource() == component)
                fed.push_back(logicInputs_->Items(i));
    TLogicMultiOp::Notification(component, operation);
    if (fed.empty()) return;
    for (TmoLogicInput* item : fed)
        logicInputs_->Delete(item->Index());
    ReattachLines();
}

// --- drop of a wire end -------------------------------------------------------------------------

void TLogicMultiGate::LineDragDrop(const TLogicLineDragObject& source, int, int) {
    TLogicLine* line = source.Line();
    if (!line) return;
    if (source.FromStart())
        line->SetLogicInputSource(this);
    else
        logicInputs_->Add()->SetLogicInputSource(line);
}

// --- mouse and menus ----------------------------------------------------------------------------

void TLogicMultiGate::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
}

void TLogicMultiGate::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        TLogicMultiOp::MouseDown(button, shift, x, y);
        return;
    }
    if (button != mbRight || (shift & (ssCtrl | ssDouble))) return;
    const QPoint screen = ClientToScreen({x, y});
    if (x > kRightClickSplit) {
        Menu()->Popup(screen); // "Delete LogicElement" frees the gate: nothing may follow
        return;
    }
    if (!MarkInputAt(x, y)) return;
    update(); // the marked lead is drawn wider while the menu is open
    inputMenu_->Popup(screen);
    ClearMarks();
    update();
}

TmoLogicInput* TLogicMultiGate::MarkInputAt(int x, int y) {
    TmoLogicInput* hit = nullptr;
    for (int i = 0; i < logicInputs_->Count(); ++i) {
        TmoLogicInput* item = logicInputs_->Items(i);
        const QPoint start = item->LeadStart();
        const bool near = !hit && PointNearSegment(kHitTolerance, start.x(), start.y(),
                                                   start.x() + item->LeadLength(), start.y(), x, y);
        item->SetMarked(near);
        if (near) hit = item;
    }
    return hit;
}

void TLogicMultiGate::ClearMarks() {
    for (int i = 0; i < logicInputs_->Count(); ++i)
        logicInputs_->Items(i)->SetMarked(false);
}

void TLogicMultiGate::ModeChanged() {
    TLogicMultiOp::ModeChanged();
    for (int item : {imMoveInputUp, imMoveInputDown, imDisconnectInput})
        inputMenu_->Items(item)->setEnabled(LogicMode() == lmDesign);
}

void TLogicMultiGate::InvertMarkedInputClick() {
    if (TmoLogicInput* item = logicInputs_->FirstMarked()) item->SetInvert(!item->Invert());
}

void TLogicMultiGate::MoveInputUpClick() {
    MoveMarkedInput(-1);
}

void TLogicMultiGate::MoveInputDownClick() {
    MoveMarkedInput(1);
}

void TLogicMultiGate::MoveMarkedInput(int step) {
    TmoLogicInput* item = logicInputs_->FirstMarked();
    if (!item) return;
    const int to = item->Index() + step;
    if (to >= 0 && to < logicInputs_->Count()) item->SetIndex(to);
    ReattachLines();
}

void TLogicMultiGate::DisconnectMarkedInputClick() {
    TmoLogicInput* item = logicInputs_->FirstMarked();
    if (!item) return;
    item->SetLogicInputSource(nullptr);
    logicInputs_->Delete(item->Index());
    ReattachLines();
}

// --- painting -----------------------------------------------------------------------------------

void TLogicMultiGate::Paint(QPainter& canvas) {
    TLogicMultiOp::Paint(canvas);
    const int mid = Height() / 2;
    canvas.setPen(ColorToQColor(BodyColor()));
    canvas.setBrush(Qt::NoBrush);
    ElementCanvas::Rectangle(canvas, kBodyLeft, 0, kBodyRight, Height());
    for (int i = 0; i < logicInputs_->Count(); ++i) {
        const TmoLogicInput* item = logicInputs_->Items(i);
        GateLeads::Input(canvas, item->LeadStart().y(), item->LeadLength(), item->InputColor(),
                         item->Invert(), item->Marked() ? 2 : 1);
    }
    GateLeads::Output(canvas, kBodyRight, Width(), mid, OutputColor(), InvertOut());
    PaintSymbol(canvas);
}

void TLogicMultiGate::PaintText(QPainter& canvas, int x, int y, const QString& text) const {
    canvas.setPen(ColorToQColor(Font()->Color()));
    ElementCanvas::TextOut(canvas, x, y, text);
}
