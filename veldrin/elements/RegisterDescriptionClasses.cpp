/*
 * Passes the title and description class records to the registry in one call.
 */
#include "RegisterDescriptionClasses.h"

#include "TClassRegistry.h"
#include "TLogicDescription.h"
#include "TLogicTitle.h"

void RegisterDescriptionClasses() {
    RegisterClasses({&TLogicTitle::StaticClass(), &TLogicDescription::StaticClass()});
}
