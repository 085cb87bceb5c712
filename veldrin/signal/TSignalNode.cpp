#include "TSignalNode.h"

#include "TDiagramServices.h"
#include "TPropagation.h"
#include "TSignalInput.h"

TSignalNode::~TSignalNode() {
    // Consumers that were never told this node went away must not call it again.
    for (int i = 0; i < events_.Count(); ++i)
        if (TSignalInput* input = events_.Items(i).StateHandler; input && input->Source() == this)
            input->DropSource();
}

void TSignalNode::SetLogicState(bool v) {
    if (BeginUpdate(v)) TPropagation::Walk(*this);
}

bool TSignalNode::BeginUpdate(bool v) {
    if (v == state_ && !forceUpdate_) return false;
    state_ = v;
    const bool output = v != invertOut_;
    if (output != output_) {
        output_ = output;
        OutputChanged();
        if (const auto& observer = DiagramServices().OutputObserver) observer(*this);
    }
    return true;
}

void TSignalNode::EndUpdate() {
    forceUpdate_ = false;
    StateSettled();
}

void TSignalNode::SetInvertOut(bool invertOut) {
    if (invertOut == invertOut_) return;
    invertOut_ = invertOut;
    ResendOutput();
}

void TSignalNode::ResendOutput() {
    forceUpdate_ = true;
    SetLogicState(state_);
}

void TSignalNode::AddConsumer(ISignalConsumer* consumer, TSignalInput* stateHandler,
                              TPositionHandler positionHandler) {
    ConsumerAdded(events_.Add(consumer, stateHandler, std::move(positionHandler)));
    ResendOutput();
}

void TSignalNode::RemoveConsumer(const ISignalConsumer* consumer,
                                 const TSignalInput* stateHandler) {
    events_.RemoveConsumer(consumer, stateHandler);
}

void TSignalNode::SetConsumerPriority(const ISignalConsumer* consumer, int priority) {
    events_.SetConsumerPriority(consumer, priority);
}
