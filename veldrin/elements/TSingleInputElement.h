#pragma once

#include "TLogicElement.h"

// What the one-input family and the connectors share: a single input, LogicInputSource, at
// (Left, Top + Height div 2), and an Evaluate of the received value alone.
class TSingleInputElement : public TLogicElement {
    Q_OBJECT
public:
    explicit TSingleInputElement(TComponent* owner = nullptr) : TLogicElement(owner) {}

    int InputCount() const override { return 1; }
    TSignalInput& InputAt(int) override { return input_; }
    QPoint InputPoint(int = 0) const override { return {Left(), Top() + Height() / 2}; }

    TComponent* LogicInputSource() const { return InputSource(0); }
    void SetLogicInputSource(TComponent* source) { SetInputSource(0, source); }
    bool Invert() const { return input_.Invert(); }
    void SetInvert(bool invert) { input_.SetInvert(invert); }
    TColor InputColor() const { return input_.InputColor(); }
    // The value last received XOR Invert, as recorded by the element.
    bool EffectiveInput() const { return input_.Effective(); }

    // The new state for a received value; the base passes it through.
    virtual bool Evaluate(bool value) { return value; }
    bool EvaluateInput(TSignalInput&, bool value) override { return Evaluate(value); }

private:
    TSignalInput input_{*this, 0};
};
