#pragma once

#include "TLogicBinaryGate.h"

// The two-input AND: True when both effective inputs are True. Comes into a diagram only from a
// file; the window's AND command places the n-input kind.
class TLogicAnd : public TLogicBinaryGate {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicAnd)
public:
    explicit TLogicAnd(TComponent* owner = nullptr);

    bool Gate(bool input1, bool input2) const override { return input1 && input2; }

protected:
    void PaintBody(QPainter& canvas) override { PaintGateBody(canvas, "A"); }
};
