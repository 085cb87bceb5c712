#pragma once

#include "TPolyLine.h"
#include "TSignalInput.h"
#include "TSignalNode.h"

#include <QPointF>
#include <QRect>
#include <functional>

// A wire carrying one Boolean signal from one source (an element, or another line) to any number
// of consumers (element inputs, or other lines). Its state is the value last received; what its
// consumers receive is the state XOR InvertOut. The line knows its source only as a component
// that may be a signal source, so it depends on no element class.
class TLogicLine : public TPolyLine, public TSignalNode {
    V_DECLARE_CLASS(TLogicLine)
public:
    // Nested entries of a line's handler allowed before it refuses a value. Only a loop made of
    // lines alone ever reaches it; it is above an element input's limit, so a loop that passes an
    // element is still cut by that element's guard, wherever the loop was entered.
    static constexpr int kLineDepthLimit = 2 * kInputDepthLimit;
    static constexpr int kInversionRadius = 6;

    explicit TLogicLine(TComponent* owner = nullptr);

    void SetInvertOut(bool invertOut) override;
    TComponent* LogicInputSource() const { return logicInputSource_; }
    void SetLogicInputSource(TComponent* source);
    int Priority() const override { return priority_; }
    void SetPriority(int priority) override { priority_ = priority; }
    // Stores the priority and has the source re-order its lines by it.
    void ChangePriority(int priority);
    TColor OutputColor() const {
        SettleLook();
        return outputColor_;
    }
    void SettleColors() const override { SettleLook(); }
    // The value passed on without a call, unless a class derived from this one says more.
    TEvaluation Evaluation() const override;
    QPoint ClickPoint() const { return clickPoint_; }

    // The state handler registered with the source.
    void InputChanged(bool value, bool force) { input_.InputChanged(value, force); }
    TSignalInput& Input() { return input_; }
    // The position handler registered with an element source: its output point moved.
    void FollowSource(int pointIndex, int x, int y);
    virtual bool Evaluate(bool value) { return value; }

    void AddConsumer(ISignalConsumer* consumer, TSignalInput* stateHandler,
                     TPositionHandler positionHandler = {}) override;
    void RemoveConsumer(const ISignalConsumer* consumer,
                        const TSignalInput* stateHandler = nullptr) override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Draw(QPainter& canvas) const override;
    // The centre of the inversion circle at the line's end, and the circle's bounding box
    // (right and bottom edges excluded).
    QPointF InversionCircleCentre() const;
    QRect InversionCircleBounds() const;

    // Popup commands (items 2 to 5 of the host's menu).
    void InvertOutputClick();
    void SetOutputPriorityClick();
    void DisconnectInputClick();
    void DeleteLogicElementClick();

    void RequestRepaint() override;

protected:
    void Destroying() override;
    void Notification(TComponent* component, TOperation operation) override;
    bool EvaluateInput(TSignalInput& input, bool value) override { return Evaluate(value); }
    bool RecordsInputs() const override { return false; }
    void OutputChanged() override;
    void StateSettled() override;
    void InputUnbound(TSignalInput& input, ISignalSource* oldSource) override;

private:
    void UpdatePenStyle();
    // After a paint request: the look may wait while the host's paint is pending or nothing
    // shows the line.
    void LookWaitsForHost();
    void ShowPriorityCaption() const;
    void DeselectInRunMode();

    TSignalInput input_{*this, 0, kLineDepthLimit};
    TComponent* logicInputSource_ = nullptr;
    int priority_ = kNoPriority;
    TColor outputColor_ = clBlack;
    QPoint clickPoint_;
    bool quiet_ = false; // an InvertOut read from a file changes no colour
};
