#pragma once

#include "TCollection.h"

class TLogicMultiGate;
class TmoLogicInput;

// The LogicInputs of an n-input gate, in lead order from the top. Owned by the gate, which hears
// of every change (an input added, deleted or moved) and evaluates again.
class TmoLogicInputs : public TCollection {
    V_DECLARE_CLASS(TmoLogicInputs)
public:
    explicit TmoLogicInputs(TLogicMultiGate* element);

    TLogicMultiGate* Element() const { return element_; }
    TmoLogicInput* Items(int index) const;
    TmoLogicInput* Add();
    // The first input whose Marked is set, or nullptr.
    TmoLogicInput* FirstMarked() const;

private:
    TLogicMultiGate* element_;
};
