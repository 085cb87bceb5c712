#include "TSignalInput.h"

#include "ISignalSource.h"
#include "TPropagation.h"
#include "TSignalNode.h"

TSignalInput::TSignalInput(TSignalNode& owner, int inputNo, int depthLimit)
    : owner_(owner), inputNo_(inputNo), depthLimit_(depthLimit) {}

TSignalInput::~TSignalInput() {
    if (source_) source_->RemoveConsumer(&owner_, this);
}

void TSignalInput::InputChanged(bool value, bool force) {
    TPropagation::Deliver(*this, value, force);
}

bool TSignalInput::Enter() {
    ++depth_;
    if (depthLimit_ > 0 && depth_ >= depthLimit_) {
        if (depth_ > 0) --depth_;
        color_ = clYellow;
        owner_.GuardTripped(*this);
        return false;
    }
    return true;
}

void TSignalInput::Leave() {
    if (depth_ > 0) --depth_;
}

void TSignalInput::SetSource(ISignalSource* source, TPositionHandler positionHandler) {
    if (ISignalSource* old = source_) {
        old->RemoveConsumer(&owner_, this);
        owner_.InputUnbound(*this, old);
        InputChanged(false, false); // an unbound input reads False
    }
    source_ = source;
    if (source_) {
        source_->AddConsumer(&owner_, this, std::move(positionHandler));
        owner_.InputBound(*this);
    }
}

void TSignalInput::SetInvert(bool invert) {
    if (invert == invert_) return;
    const bool raw = effective_ != invert_; // the value last received
    invert_ = invert;
    InputChanged(raw, true);
    if (owner_.RecordsInputs()) Record(raw);
}

bool TSignalInput::Record(bool value) {
    const bool effective = value != invert_;
    if (effective != effective_) {
        effective_ = effective;
        color_ = effective ? clLime : clRed;
        owner_.RequestRepaint();
    }
    return effective;
}
