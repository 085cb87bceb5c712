/*
 * Passes the class records of the n-input gates to the registry in one call, TLogicMultiOp first.
 */
#include "RegisterMultiInputGateClasses.h"

#include "TClassRegistry.h"
#include "TLogicMultiAnd.h"
#include "TLogicMultiMooN.h"
#include "TLogicMultiOr.h"

void RegisterMultiInputGateClasses() {
    RegisterClasses({&TLogicMultiOp::StaticClass(), &TLogicMultiAnd::StaticClass(),
                     &TLogicMultiOr::StaticClass(), &TLogicMultiMooN::StaticClass()});
}
