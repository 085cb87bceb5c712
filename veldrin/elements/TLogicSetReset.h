#pragma once

#include "TLogicBinaryGate.h"

// The set-reset flip-flop with dominant reset: input 1 is S, input 2 is R. R True forces False
// whatever S is, S True with R False sets, both False keep the state, which is the memory (it is
// not stored in files: a gate read from a file is set again only by a True S).
class TLogicSetReset : public TLogicBinaryGate {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicSetReset)
public:
    explicit TLogicSetReset(TComponent* owner = nullptr);

    bool Gate(bool set, bool reset) const override {
        return (set || (LogicState() && !reset)) && !reset;
    }

protected:
    void PaintBody(QPainter& canvas) override;
};
