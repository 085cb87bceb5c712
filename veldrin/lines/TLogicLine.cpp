#include "TLogicLine.h"

#include "TDiagramServices.h"
#include "TgcMultiPolyline.h"

#include <QPainter>
#include <cmath>
#include <typeinfo>

const TClassInfo& TLogicLine::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicLine", &TPolyLine::StaticClass(),
                     [](TComponent* owner) { return new TLogicLine(owner); });
        c.Bool<TLogicLine>("InvertOut", &TLogicLine::InvertOut, &TLogicLine::SetInvertOut, false);
        c.Ref<TLogicLine, TComponent>("LogicInputSource", &TComponent::StaticClass(),
                                      &TLogicLine::LogicInputSource,
                                      &TLogicLine::SetLogicInputSource);
        c.Int<TLogicLine>("Priority", &TLogicLine::Priority, &TLogicLine::SetPriority, kNoPriority);
        return c;
    }();
    return info;
}

TLogicLine::TLogicLine(TComponent* owner) : TPolyLine(owner) {}

// --- binding ------------------------------------------------------------------------------------

void TLogicLine::SetLogicInputSource(TComponent* source) {
    // Setting the source it already has binds again: the start, dragged off its element and
    // dropped back on it, goes back onto the output point.
    FreeNotification(source);
    // A component that is no signal source was stored but delivered nothing; leaving it still
    // leaves the line without a source, so it carries False.
    const bool leavingSilentSource = logicInputSource_ && !input_.Source();
    logicInputSource_ = source;
    if (leavingSilentSource) input_.InputChanged(false, false);
    auto* signal = dynamic_cast<ISignalSource*>(source);
    TPositionHandler follow;
    if (signal && !dynamic_cast<TLogicLine*>(source))
        follow = [this](int pointIndex, int x, int y) { FollowSource(pointIndex, x, y); };
    input_.SetSource(signal, std::move(follow));
    UpdatePenStyle();
}

void TLogicLine::InputUnbound(TSignalInput&, ISignalSource* oldSource) {
    // The loose end is moved aside and selected, so that it shows as detached: the end of a
    // feeding line, or this line's start where it left an element's output.
    auto detach = [](TLogicLine& line, int index, int dx) {
        if (TPolyPoint* vertex = line.MovePointBy(index, dx, 0)) {
            vertex->SetSelected(true);
            line.SetSelected(true);
        }
    };
    if (auto* line = dynamic_cast<TLogicLine*>(oldSource))
        detach(*line, -1, -10);
    else
        detach(*this, 0, 10);
}

void TLogicLine::Notification(TComponent* component, TOperation operation) {
    TPolyLine::Notification(component, operation);
    if (operation == opRemove && component == logicInputSource_) SetLogicInputSource(nullptr);
}

void TLogicLine::Destroying() {
    try {
        SetLogicInputSource(nullptr);
    } catch (...) {
        // The line goes away whatever its source does.
    }
    TPolyLine::Destroying();
}

void TLogicLine::FollowSource(int pointIndex, int x, int y) {
    // A fresh two-point line with nothing on its end travels whole with its element.
    if (pointIndex == 0 && PointCount() == 2 && ConsumerCount() == 0) {
        const QPoint before = Point(0)->Pos();
        MovePointTo(0, x, y);
        const QPoint moved = Point(0)->Pos() - before;
        MovePointBy(1, moved.x(), moved.y());
        return;
    }
    MovePointTo(pointIndex, x, y);
}

// --- consumers and priority ---------------------------------------------------------------------

void TLogicLine::AddConsumer(ISignalConsumer* consumer, TSignalInput* stateHandler,
                             TPositionHandler) {
    TSignalNode::AddConsumer(consumer, stateHandler); // a line's items carry no position handler
    UpdatePenStyle();
}

void TLogicLine::RemoveConsumer(const ISignalConsumer* consumer, const TSignalInput* stateHandler) {
    TSignalNode::RemoveConsumer(consumer, stateHandler);
    UpdatePenStyle();
}

void TLogicLine::UpdatePenStyle() {
    SetPenStyle(logicInputSource_ && ConsumerCount() > 0 ? psSolid : psDash);
}

void TLogicLine::ChangePriority(int priority) {
    priority_ = priority;
    // Elements and receiving connectors order their lines; a line never sorts its consumers,
    // and a sending connector orders only receiving connectors.
    auto* signal = dynamic_cast<ISignalSource*>(logicInputSource_);
    if (!signal || dynamic_cast<TLogicLine*>(logicInputSource_) ||
        logicInputSource_->ClassInfo().InheritsFrom(QStringLiteral("TLogicConnSource")))
        return;
    signal->SetConsumerPriority(this, priority);
}

// --- state --------------------------------------------------------------------------------------

void TLogicLine::SetInvertOut(bool invertOut) {
    if (invertOut == InvertOut()) return;
    if (!IsLoading()) {
        TSignalNode::SetInvertOut(invertOut);
        return;
    }
    // Read from a file: stored, nothing shown, and the first value delivered after loading is
    // passed on even when it is unchanged. The look is told of this change at once (and does
    // nothing), never later.
    SettleLook();
    SetLookWaits(false);
    quiet_ = true;
    TSignalNode::SetInvertOut(invertOut);
    quiet_ = false;
    SetForceUpdate(true);
}

void TLogicLine::OutputChanged() {
    if (quiet_) return;
    outputColor_ = Output() ? clLime : clRed;
    Repaint();
    LookWaitsForHost();
}

void TLogicLine::StateSettled() {
    if (quiet_) return;
    SetColor(LogicState() ? clLime : clRed);
    LookWaitsForHost();
}

void TLogicLine::RequestRepaint() {
    Repaint();
    LookWaitsForHost();
}

void TLogicLine::LookWaitsForHost() {
    const TgcMultiPolyline* host = Host();
    SetLookWaits(!host || host->PaintWaits());
}

TEvaluation TLogicLine::Evaluation() const {
    return typeid(*this) == typeid(TLogicLine) ? TEvaluation::Pass : TEvaluation::Own;
}

// --- mouse and popup ----------------------------------------------------------------------------

void TLogicLine::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TgcMultiPolyline* host = Host();
    if (!host) return;
    if (host->DesignMode()) {
        TPolyLine::MouseDown(button, shift, x, y);
        if (!Selected() || button != mbRight || (shift & (ssCtrl | ssDouble))) return;
        clickPoint_ = {x, y};
        if (!host->RequestPopup(clickPoint_)) return;
        host->PopupItem(TgcMultiPolyline::piDeletePoint)->setEnabled(PointCount() > 2);
        ShowPriorityCaption();
    } else if (button == mbRight) {
        HitTestSegments(x, y);
        if (Selected() && host->RequestPopup({x, y})) ShowPriorityCaption();
    }
}

void TLogicLine::ShowPriorityCaption() const {
    Host()
        ->PopupItem(TgcMultiPolyline::piSetOutputPriority)
        ->setText(QStringLiteral("Set Output Priority (%1)").arg(priority_));
}

void TLogicLine::DeselectInRunMode() {
    if (Host() && !Host()->DesignMode()) SetSelected(false);
}

void TLogicLine::InvertOutputClick() {
    SetInvertOut(!InvertOut());
    DeselectInRunMode();
}

void TLogicLine::SetOutputPriorityClick() {
    const int priority = ServiceEditPriority(this, priority_);
    if (priority != priority_) ChangePriority(priority);
    DeselectInRunMode();
}

void TLogicLine::DisconnectInputClick() {
    if (priority_ != kNoPriority) ChangePriority(kNoPriority);
    SetLogicInputSource(nullptr);
}

void TLogicLine::DeleteLogicElementClick() {
    // The priority goes first, so the source's remaining lines keep dense priorities.
    if (priority_ != kNoPriority) ChangePriority(kNoPriority);
    TgcMultiPolyline* host = Host();
    TComponent::Free(this);
    if (host) host->Invalidate();
}

// --- drawing ------------------------------------------------------------------------------------

QPointF TLogicLine::InversionCircleCentre() const {
    if (PointCount() < 2) return {};
    const QPoint p = Point(PointCount() - 2)->Pos(), q = Point(PointCount() - 1)->Pos();
    const double dx = q.x() - p.x();
    if (std::abs(dx) > 0.1) {
        // On the last segment, kInversionRadius before its end.
        const double slope = (q.y() - p.y()) / dx;
        const double step = kInversionRadius * std::cos(std::atan(slope));
        const double x = dx > 0 ? q.x() - step : q.x() + step;
        return {x, p.y() + slope * (x - p.x())};
    }
    return {double(q.x()),
            double(p.y() < q.y() ? q.y() - kInversionRadius : q.y() + kInversionRadius)};
}

QRect TLogicLine::InversionCircleBounds() const {
    const QPointF c = InversionCircleCentre();
    // std::rint rounds halves to even.
    const int left = int(std::rint(c.x() - kInversionRadius));
    const int top = int(std::rint(c.y() - kInversionRadius));
    const int right = int(std::rint(c.x() + kInversionRadius));
    const int bottom = int(std::rint(c.y() + kInversionRadius));
    return {left, top, right - left, bottom - top};
}

void TLogicLine::Draw(QPainter& canvas) const {
    // The host paints every line: what waited is shown now, and the next change asks again.
    SettleLook();
    const_cast<TLogicLine*>(this)->SetLookWaits(false);
    TPolyLine::Draw(canvas);
    if (!InvertOut() || PointCount() < 2 || Selected()) return;
    const QPen saved = canvas.pen();
    QPen pen = saved;
    pen.setColor(ColorToQColor(outputColor_));
    canvas.setPen(pen);
    // A stroked Qt ellipse covers its rectangle plus the pen: shrink by one for the same pixels.
    canvas.drawEllipse(InversionCircleBounds().adjusted(0, 0, -1, -1));
    canvas.setPen(saved);
}
