/*
 * Builds the AND gate's class record once, on first request, with a factory that creates the gate
 * for an owner.
 */
#include "TLogicAnd.h"

const TClassInfo& TLogicAnd::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicAnd", &TLogicBinaryOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicAnd(owner); });
        PublishProperties(c);
        return c;
    }();
    return info;
}

TLogicAnd::TLogicAnd(TComponent* owner) : TLogicBinaryGate(owner) {}
