#pragma once

#include "TLogicElement.h"

// The two-input family (AND, OR, set-reset): inputs 1 and 2, LogicInputSource1 and 2, input
// points at Top + 10 and Top + 40. Its own traits: Evaluate is told which input changed, and
// every position broadcast shows the output point in the status bar.
class TLogicBinaryOp : public TLogicElement {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicBinaryOp)
public:
    static constexpr int kInput1Y = 10;
    static constexpr int kInput2Y = 40;

    explicit TLogicBinaryOp(TComponent* owner = nullptr);

    int InputCount() const override { return 2; }
    // index 0 is input 1, index 1 input 2.
    TSignalInput& InputAt(int index) override { return index == 0 ? input1_ : input2_; }
    QPoint InputPoint(int index) const override;

    TComponent* LogicInputSource1() const { return InputSource(0); }
    void SetLogicInputSource1(TComponent* source) { SetInputSource(0, source); }
    TComponent* LogicInputSource2() const { return InputSource(1); }
    void SetLogicInputSource2(TComponent* source) { SetInputSource(1, source); }
    bool Invert1() const { return input1_.Invert(); }
    void SetInvert1(bool invert) { input1_.SetInvert(invert); }
    bool Invert2() const { return input2_.Invert(); }
    void SetInvert2(bool invert) { input2_.SetInvert(invert); }

    // The new state for a value received on input inputNo (1 or 2); the base passes it through.
    virtual bool Evaluate(bool value, int inputNo) { return value; }
    bool EvaluateInput(TSignalInput& input, bool value) override {
        return Evaluate(value, input.InputNo());
    }

protected:
    void ShowOutputPosition(const QPoint& point) override;

private:
    TSignalInput input1_{*this, 1};
    TSignalInput input2_{*this, 2};
};
