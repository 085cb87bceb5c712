/*
 * Registers the connector family without a creator function, and its one input as a reference to
 * any TComponent, since either a line or another connector can feed it.
 */
#include "TLogicConnect.h"

const TClassInfo& TLogicConnect::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicConnect", &TLogicElement::StaticClass());
        c.Ref<TLogicConnect, TComponent>("LogicInputSource", &TComponent::StaticClass(),
                                         &TLogicConnect::LogicInputSource,
                                         &TLogicConnect::SetLogicInputSource);
        return c;
    }();
    return info;
}

TLogicConnect::TLogicConnect(TComponent* owner) : TSingleInputElement(owner) {}
