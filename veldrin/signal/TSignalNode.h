#pragma once

// The one signal machinery of Veldrin, shared by every element family, the connectors and the
// logic line.
//
// A TSignalNode holds a Boolean state, its output (state XOR InvertOut) and the list of its
// consumers (TOutputEvents). Each input of a node is a TSignalInput; binding an input to a source
// registers that input as a consumer of the source:
//
//   class TMyGate : public TSignalNode {          // an element or a line derives from TSignalNode
//       TSignalInput in_{*this, 1};               // an element input: depth limit 100
//       bool EvaluateInput(TSignalInput& input, bool v) override { return !input.Record(v); }
//       void OutputChanged() override { /* output colour */ RequestRepaint(); }
//       void StateSettled() override { /* body colours */ RequestRepaint(); }
//   };
//   gate.Input().SetSource(line);                 // line->AddConsumer(&gate, &in_) and re-delivery
//   source.SetLogicState(true);                   // depth-first through every consumer
//
// SetLogicState and TSignalInput::InputChanged run depth-first exactly as the recursive rules say
// (a consumer's whole downstream chain runs before the next consumer of the same source), but on
// an explicit stack, so a chain of any length never overflows the machine stack. Failures raised
// inside a consumer are ignored and the next consumer is called. Painting goes through
// RequestRepaint, which must only ask for a paint (QWidget::update), never paint at once.
//
// Delay timers take their time from the clock service (IClock, Clock()), which tests and the
// headless runner replace by a TVirtualClock.

#include "ISignalConsumer.h"
#include "ISignalSource.h"
#include "TOutputEvents.h"
#include "TSignalCells.h"

#include <functional>

class TSignalInput;

class TSignalNode : public ISignalSource, public ISignalConsumer {
public:
    TSignalNode();
    ~TSignalNode() override;
    TSignalNode(const TSignalNode&) = delete;
    TSignalNode& operator=(const TSignalNode&) = delete;

    bool LogicState() const { return NodeCell().state; }
    bool Output() const override { return NodeCell().output; }
    bool InvertOut() const { return NodeCell().invertOut; }
    bool ForceUpdate() const { return NodeCell().forceUpdate; }
    void SetForceUpdate(bool force) { NodeCell().forceUpdate = force; }

    // The state setter: nothing when v equals the state and ForceUpdate is clear; otherwise stores
    // the state and output, calls every consumer (count read once, output read afresh for each
    // call, each call guarded), clears ForceUpdate and calls StateSettled.
    void SetLogicState(bool v);
    // Output inversion: when it changes, ForceUpdate is set and the state written again, so every
    // consumer receives the new output.
    virtual void SetInvertOut(bool invertOut);

    TOutputEvents& OutputEvents() { return events_; }
    const TOutputEvents& OutputEvents() const { return events_; }

    // ISignalSource. AddConsumer appends the item, calls ConsumerAdded, then re-sends the
    // current output to every consumer (ResendOutput).
    int ConsumerCount() const override { return events_.Count(); }
    void AddConsumer(ISignalConsumer* consumer, TSignalInput* stateHandler,
                     TPositionHandler positionHandler = {}) override;
    void RemoveConsumer(const ISignalConsumer* consumer,
                        const TSignalInput* stateHandler = nullptr) override;
    void SetConsumerPriority(const ISignalConsumer* consumer, int priority) override;
    void SortConsumers() { events_.SortConsumers(); }
    void RenumberConsumers() { events_.RenumberConsumers(); }

    // ISignalConsumer: a node has no priority unless it says so (lines, receiving connectors).
    int Priority() const override { return kNoPriority; }
    void SetPriority(int) override {}

    // The new state for a value received on input. The base passes it through unchanged.
    virtual bool EvaluateInput(TSignalInput& input, bool value) { return value; }
    // Whether EvaluateInput records its inputs (effective value and colour); see
    // TSignalInput::SetInvert.
    virtual bool RecordsInputs() const { return true; }
    // Asks for a paint of whatever shows this node; must never paint synchronously.
    virtual void RequestRepaint() {}
    // How EvaluateInput turns a value into the state, asked once on the node's first delivery:
    // Own (EvaluateInput is called) unless the node's exact class has a fixed rule.
    virtual TEvaluation Evaluation() const { return TEvaluation::Own; }

    // The look of the node (what OutputChanged and StateSettled set) brought up to date when it
    // waited; every reader of the look and every paint calls it first. Cheap when nothing waits.
    void SettleLook() const {
        if (NodeCell().lookStale) const_cast<TSignalNode*>(this)->CatchUpLook();
    }

protected:
    // ForceUpdate := True; SetLogicState(state): every consumer receives the output again.
    void ResendOutput();
    // The output changed (step "output colour"); called before any consumer is called.
    virtual void OutputChanged() {}
    // Every consumer has been called and ForceUpdate cleared (step "body colours, repaint").
    virtual void StateSettled() {}
    // After AddConsumer appended an item, before the output is re-sent (position broadcast).
    virtual void ConsumerAdded(TOutputEvent& item) {}
    // Binding of this node's inputs (TSignalInput::SetSource): after the input left oldSource and
    // before it receives False; after it joined its new source.
    virtual void InputUnbound(TSignalInput& input, ISignalSource* oldSource) {}
    virtual void InputBound(TSignalInput& input) {}
    // The input's depth guard refused a nested entry; the input is already yellow.
    virtual void GuardTripped(TSignalInput& input) { RequestRepaint(); }
    // Whether the look may wait (see TNodeCell::lookWaits): set by a node whose paint request is
    // pending or that nothing shows, cleared when it is painted. While it waits, OutputChanged and
    // StateSettled are not called during a walk; SettleLook calls them once, later.
    void SetLookWaits(bool waits) { NodeCell().lookWaits = waits; }

private:
    friend class TSignalInput;
    friend class TPropagation;

    void CatchUpLook();

    TNodeCell& NodeCell() const { return *events_.Cell(); }

    TOutputEvents events_; // holds the node's cell
};
