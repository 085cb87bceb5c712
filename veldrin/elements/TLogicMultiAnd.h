#pragma once

#include "TLogicMultiGate.h"

// The n-input AND: True when every effective input is True, and so True with no inputs.
class TLogicMultiAnd : public TLogicMultiGate {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicMultiAnd)
public:
    explicit TLogicMultiAnd(TComponent* owner = nullptr);

    bool Evaluate() const override;

protected:
    void PaintSymbol(QPainter& canvas) override;
};
