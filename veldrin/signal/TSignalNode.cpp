/*
 * Keeps a node's state and sends its output to its consumers. A new state, a changed inversion and
 * an added consumer all end in SetLogicState, which walks the consumers only when BeginUpdate
 * accepts the value.
 */
#include "TSignalNode.h"

#include "TPropagation.h"
#include "TSignalInput.h"

TSignalNode::TSignalNode() : events_(SignalCells::NewNode(this)) {}

TSignalNode::~TSignalNode() {
    // Consumers that were never told this node went away must not call it again.
    for (int i = 0; i < events_.Count(); ++i)
        if (TSignalInput* input = events_.Items(i).StateHandler; input && input->Source() == this)
            input->DropSource();
    // Fetched before Detach ends the list's tie to the cell; events_ is destroyed after this body.
    TNodeCell* cell = events_.Cell();
    events_.Detach();
    SignalCells::Free(cell);
}

void TSignalNode::SetLogicState(bool v) {
    if (TPropagation::BeginUpdate(NodeCell(), v)) TPropagation::Walk(*this);
}

void TSignalNode::CatchUpLook() {
    // Each flag is cleared before its hook runs, so a hook that calls SettleLook does not come
    // back here.
    NodeCell().lookStale = false;
    if (NodeCell().outputStale) {
        NodeCell().outputStale = false;
        OutputChanged();
    }
    StateSettled();
}

void TSignalNode::SetInvertOut(bool invertOut) {
    if (invertOut == NodeCell().invertOut) return;
    NodeCell().invertOut = invertOut;
    ResendOutput();
}

void TSignalNode::ResendOutput() {
    // The state itself is unchanged, so without force BeginUpdate would stop here. With state true
    // and inversion just switched on, the output sent is false.
    NodeCell().forceUpdate = true;
    SetLogicState(NodeCell().state);
}

void TSignalNode::AddConsumer(ISignalConsumer* consumer, TSignalInput* stateHandler,
                              TPositionHandler positionHandler) {
    // Appended first, so the count read when the walk begins includes the new item.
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
