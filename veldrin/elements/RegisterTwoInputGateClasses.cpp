/*
 * Passes the two-input gates' class records to the registry in one call, TLogicBinaryOp ahead of
 * TLogicAnd, which names it as parent.
 */
#include "RegisterTwoInputGateClasses.h"

#include "TClassRegistry.h"
#include "TLogicAnd.h"
#include "TLogicOr.h"
#include "TLogicSetReset.h"

void RegisterTwoInputGateClasses() {
    RegisterClasses({&TLogicBinaryOp::StaticClass(), &TLogicAnd::StaticClass(),
                     &TLogicOr::StaticClass(), &TLogicSetReset::StaticClass()});
}
