/*
 * An n-input gate whose state turns True at the first True effective input; it hands the base gate
 * that state and a one-letter symbol.
 */
#include "TLogicMultiOr.h"

const TClassInfo& TLogicMultiOr::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicMultiOr", &TLogicMultiOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicMultiOr(owner); });
        PublishProperties(c);
        return c;
    }();
    return info;
}

TLogicMultiOr::TLogicMultiOr(TComponent* owner) : TLogicMultiGate(owner) {
    // The base constructor cannot reach this class's Evaluate, so the starting state is settled
    // here.
    Reevaluate();
}

bool TLogicMultiOr::Evaluate() const {
    for (int i = 0; i < InputCount(); ++i)
        if (Input(i).Effective()) return true;
    return false;
}

void TLogicMultiOr::PaintSymbol(QPainter& canvas) {
    PaintText(canvas, Width() / 2 - 3, Height() / 2 - 6, "O");
}
