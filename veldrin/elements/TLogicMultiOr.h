#pragma once

#include "TLogicMultiGate.h"

// The n-input OR: True when at least one effective input is True, and so False with no inputs.
class TLogicMultiOr : public TLogicMultiGate {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicMultiOr)
public:
    explicit TLogicMultiOr(TComponent* owner = nullptr);

    bool Evaluate() const override;

protected:
    void PaintSymbol(QPainter& canvas) override;
};
