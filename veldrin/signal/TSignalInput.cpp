/*
 * Ties one input to its source and passes received values on to its owner. Values go in through
 * TPropagation, which calls back into Tripped when the depth limit refuses one.
 */
#include "TSignalInput.h"

#include "ISignalSource.h"
#include "TPropagation.h"
#include "TSignalNode.h"

TSignalInput::TSignalInput(TSignalNode& owner, int inputNo, int depthLimit)
    : cell_(SignalCells::NewInput(this, &owner.NodeCell(), depthLimit)), inputNo_(inputNo) {}

TSignalInput::~TSignalInput() {
    // The source must drop its item before the cell is freed, or a later walk would reach freed
    // memory.
    if (source_) source_->RemoveConsumer(&Owner(), this);
    SignalCells::Free(cell_);
}

void TSignalInput::InputChanged(bool value, bool force) {
    TPropagation::Deliver(*this, value, force);
}

void TSignalInput::Tripped() {
    color_ = clYellow;
    Owner().GuardTripped(*this);
}

void TSignalInput::SetSource(ISignalSource* source, TPositionHandler positionHandler) {
    if (ISignalSource* old = source_) {
        old->RemoveConsumer(&Owner(), this);
        Owner().InputUnbound(*this, old);
        InputChanged(false, false); // an unbound input reads False
    }
    source_ = source;
    if (source_) {
        source_->AddConsumer(&Owner(), this, std::move(positionHandler));
        Owner().InputBound(*this);
    }
}

void TSignalInput::SetInvert(bool invert) {
    if (invert == cell_->invert) return;
    // XOR undoes the old inversion, so this must be read before invert changes: effective true
    // with invert true means false was received.
    const bool raw = cell_->effective != cell_->invert; // the value last received
    cell_->invert = invert;
    InputChanged(raw, true);
    // Changes nothing when the delivery above has already recorded the same value.
    if (Owner().RecordsInputs()) Record(raw);
}

bool TSignalInput::Record(bool value) {
    const bool effective = value != cell_->invert;
    if (effective != cell_->effective) {
        cell_->effective = effective;
        color_ = effective ? clLime : clRed;
        Owner().RequestRepaint();
    }
    return effective;
}
