/*
 * Registers the class as a child of TControl, with a factory that creates an instance for a given
 * owner.
 */
#include "TGraphicControl.h"

const TClassInfo& TGraphicControl::StaticClass() {
    static const TClassInfo info("TGraphicControl", &TControl::StaticClass(),
                                 [](TComponent* owner) -> TComponent* { return new TGraphicControl(owner); });
    return info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}
