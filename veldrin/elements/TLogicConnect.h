#pragma once

#include "TLogicElement.h"

// The connectors (sending and receiving): one input, LogicInputSource, which is the line
// feeding a sending connector or the sending connector a receiving one is bound to.
class TLogicConnect : public TLogicElement {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicConnect)
public:
    explicit TLogicConnect(TComponent* owner = nullptr);

    int InputCount() const override { return 1; }
    TSignalInput& Input(int) const override { return input_; }
    QPoint InputPoint(int index = 0) const override;

    TComponent* LogicInputSource() const { return InputSource(0); }
    void SetLogicInputSource(TComponent* source) { SetInputSource(0, source); }
    bool Invert() const { return input_.Invert(); }
    void SetInvert(bool invert) { input_.SetInvert(invert); }
    TColor InputColor() const { return input_.InputColor(); }

    virtual bool Evaluate(bool value) { return value; }
    bool EvaluateInput(TSignalInput&, bool value) override { return Evaluate(value); }

private:
    mutable TSignalInput input_{*this, 0};
};
