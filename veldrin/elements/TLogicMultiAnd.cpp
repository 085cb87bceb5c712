/*
 * Supplies the AND rule and the "A" symbol; inputs, layout and menus come from the gate base.
 */
#include "TLogicMultiAnd.h"

const TClassInfo& TLogicMultiAnd::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicMultiAnd", &TLogicMultiOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicMultiAnd(owner); });
        PublishProperties(c);
        return c;
    }();
    return info;
}

TLogicMultiAnd::TLogicMultiAnd(TComponent* owner) : TLogicMultiGate(owner) {
    // Called here because Evaluate cannot dispatch to this class while the base constructor runs.
    Reevaluate();
}

bool TLogicMultiAnd::Evaluate() const {
    for (int i = 0; i < InputCount(); ++i)
        if (!Input(i).Effective()) return false;
    return true;
}

void TLogicMultiAnd::PaintSymbol(QPainter& canvas) {
    PaintText(canvas, Width() / 2 - 3, Height() / 2 - 6, "A");
}
