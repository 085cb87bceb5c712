/*
 * Passes the one-input elements' class records to the registry in one call; TLogicNot is also in
 * the list that RegisterConnectorClasses passes.
 */
#include "RegisterUnaryOpClasses.h"

#include "TClassRegistry.h"
#include "TLogicDelay.h"
#include "TLogicInput.h"
#include "TLogicNot.h"
#include "TLogicOneShot.h"

void RegisterUnaryOpClasses() {
    RegisterClasses({&TLogicUnaryOp::StaticClass(), &TLogicNot::StaticClass(),
                     &TLogicInput::StaticClass(), &TLogicDelay::StaticClass(),
                     &TLogicOneShot::StaticClass()});
}
