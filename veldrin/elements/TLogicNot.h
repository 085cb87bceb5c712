#pragma once

#include "TLogicUnaryOp.h"

// The inverter: a small circle whose state is the inverse of the value on its input. It does
// not record its input, so input inversion and the input colour play no part.
class TLogicNot : public TLogicUnaryOp {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicNot)
public:
    static constexpr int kSize = 10;

    explicit TLogicNot(TComponent* owner = nullptr);

    bool Evaluate(bool value) override { return !value; }
    bool RecordsInputs() const override { return false; }
    // The inverse of the value, without a call, unless a class derived from this one says more.
    TEvaluation Evaluation() const override;

    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;
};
