/*
 * Registers the two-input OR with its factory; the logic is the inline Gate, and the base does the
 * rest.
 */
#include "TLogicOr.h"

const TClassInfo& TLogicOr::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicOr", &TLogicBinaryOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicOr(owner); });
        PublishProperties(c);
        return c;
    }();
    return info;
}

TLogicOr::TLogicOr(TComponent* owner) : TLogicBinaryGate(owner) {}
