#pragma once

#include "Colors.h"
#include "TOutputEvent.h"
#include "TSignalCells.h"

class ISignalSource;
class TSignalNode;

// The recursion limit of an element input: the 100th nested entry is refused.
constexpr int kInputDepthLimit = 100;

// One input of a node: the StateHandler it registers with its source, its recursion guard,
// its inversion, the value it last recorded and its lead colour.
class TSignalInput {
public:
    // depthLimit 0 means no limit.
    explicit TSignalInput(TSignalNode& owner, int inputNo = 0, int depthLimit = kInputDepthLimit);
    // An input still bound leaves its source quietly.
    ~TSignalInput();
    TSignalInput(const TSignalInput&) = delete;
    TSignalInput& operator=(const TSignalInput&) = delete;

    TSignalNode& Owner() const { return *cell_->owner->node; }
    int InputNo() const { return inputNo_; }
    void SetInputNo(int inputNo) { inputNo_ = inputNo; }
    int Depth() const { return cell_->depth; }
    int DepthLimit() const { return cell_->depthLimit; }
    // What a walk reads of the input (its depth, inversion and effective value).
    TInputCell* Cell() const { return cell_; }

    // The input handler: Depth + 1; at the limit the value is refused (Depth back, colour
    // yellow, GuardTripped); otherwise ForceUpdate := force and the owner's state is set to
    // EvaluateInput(value), then Depth - 1. Runs depth-first through the whole downstream chain.
    void InputChanged(bool value, bool force);

    // Binding. SetSource with a source bound first leaves it (RemoveConsumer of this input,
    // InputUnbound, then InputChanged(False)), stores the new source and, if there is one, joins
    // it (AddConsumer with positionHandler, which re-delivers its output; then InputBound).
    ISignalSource* Source() const { return source_; }
    void SetSource(ISignalSource* source, TPositionHandler positionHandler = {});
    // Forgets the source without calling it (the source is already gone).
    void DropSource() { source_ = nullptr; }

    // Inversion writer: when it changes, the raw value last received is delivered again with
    // force, and families that record their inputs record it.
    bool Invert() const { return cell_->invert; }
    void SetInvert(bool invert);
    // The last received value XOR Invert, as recorded by Record.
    bool Effective() const { return cell_->effective; }
    // Records a received value: effective := value XOR Invert; when that changed, the colour
    // becomes lime or red and the owner repaints. Returns the effective value.
    bool Record(bool value);
    TColor InputColor() const { return color_; }
    void SetInputColor(TColor color) { color_ = color; }

private:
    friend class TPropagation;
    // The depth guard refused a nested entry: yellow, and the owner is told.
    void Tripped();

    TInputCell* cell_;
    ISignalSource* source_ = nullptr;
    int inputNo_;
    TColor color_ = clRed;
};
