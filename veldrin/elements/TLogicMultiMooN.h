#pragma once

#include "TLogicMultiGate.h"

// The M-out-of-N voting gate: True when at least NumReqd effective inputs are True; so always
// False with fewer inputs than NumReqd, and with none.
class TLogicMultiMooN : public TLogicMultiGate {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicMultiMooN)
public:
    static constexpr int kMinNumReqd = 1;
    static constexpr int kMaxNumReqd = 9;

    explicit TLogicMultiMooN(TComponent* owner = nullptr);

    bool Evaluate() const override;

    int NumReqd() const { return numReqd_; }
    // Kept within 1 to 9; a change re-sends the output to every consumer.
    void SetNumReqd(int numReqd);
    // "Set number of required inputs": asks for the number; an answer that is not a number is
    // reported and gives 2.
    void SetNumReqdClick();

protected:
    void PaintSymbol(QPainter& canvas) override;

private:
    int numReqd_ = 2;
};
