/*
 * Passes the connectors' class records to the registry in one call, TLogicConnect ahead of
 * TLogicConnSink, which names it as parent.
 */
#include "RegisterConnectorClasses.h"

#include "TClassRegistry.h"
#include "TLogicConnSink.h"
#include "TLogicConnSource.h"
#include "TLogicNot.h"

void RegisterConnectorClasses() {
    RegisterClasses({&TLogicConnect::StaticClass(), &TLogicNot::StaticClass(),
                     &TLogicConnSink::StaticClass(), &TLogicConnSource::StaticClass()});
}
