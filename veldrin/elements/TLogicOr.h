#pragma once

#include "TLogicBinaryGate.h"

// The two-input OR: True when either effective input is True. Comes into a diagram only from a
// file; the window's OR command places the n-input kind.
class TLogicOr : public TLogicBinaryGate {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicOr)
public:
    explicit TLogicOr(TComponent* owner = nullptr);

    bool Gate(bool input1, bool input2) const override { return input1 || input2; }

protected:
    void PaintBody(QPainter& canvas) override { PaintGateBody(canvas, "O"); }
};
