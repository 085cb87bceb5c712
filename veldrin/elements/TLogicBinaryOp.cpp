/*
 * Publishes the two input sources, places the input points and sends output positions to the
 * status bar. The class record is made without a factory, unlike TLogicAnd's, and kinds that name
 * it as parent build on its two references.
 */
#include "TLogicBinaryOp.h"

#include "OutputPositionText.h"
#include "TLogicLine.h"

const TClassInfo& TLogicBinaryOp::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicBinaryOp", &TLogicElement::StaticClass());
        c.Ref<TLogicBinaryOp, TComponent>("LogicInputSource1", &TLogicLine::StaticClass(),
                                          &TLogicBinaryOp::LogicInputSource1,
                                          &TLogicBinaryOp::SetLogicInputSource1);
        c.Ref<TLogicBinaryOp, TComponent>("LogicInputSource2", &TLogicLine::StaticClass(),
                                          &TLogicBinaryOp::LogicInputSource2,
                                          &TLogicBinaryOp::SetLogicInputSource2);
        return c;
    }();
    return info;
}

TLogicBinaryOp::TLogicBinaryOp(TComponent* owner) : TLogicElement(owner) {}

QPoint TLogicBinaryOp::InputPoint(int index) const {
    // An element at Left 100, Top 200 has its inputs at (100, 210) and (100, 240); an index other
    // than 0 gives the second.
    return {Left(), Top() + (index == 0 ? kInput1Y : kInput2Y)};
}

void TLogicBinaryOp::ShowOutputPosition(const QPoint& point) {
    ShowOutputPositionText(point);
}
