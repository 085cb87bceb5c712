/*
 * A round, one-input inverter. Its Evaluation tells the caller whether plain inversion can stand
 * in for a call of Evaluate, and dropped wires go through the handling shared by the one-input
 * kinds.
 */
#include "TLogicNot.h"

#include "ElementCanvas.h"
#include "UnaryOpShared.h"

#include <QPainter>
#include <typeinfo>

const TClassInfo& TLogicNot::StaticClass() {
    static const TClassInfo info("TLogicNot", &TLogicUnaryOp::StaticClass(),
                                 [](TComponent* owner) { return new TLogicNot(owner); });
    return info;
}

TLogicNot::TLogicNot(TComponent* owner) : TLogicUnaryOp(owner) {
    SetBounds(50, 50, kSize, kSize);
    DeclarePopup({DisconnectInputItem(), AddOutputLineItem(), DeleteElementItem()});
}

TEvaluation TLogicNot::Evaluation() const {
    // The exact type is compared, because a derived class may override Evaluate, and plain
    // inversion would then bypass it.
    return typeid(*this) == typeid(TLogicNot) ? TEvaluation::Invert : TEvaluation::Own;
}

void TLogicNot::LineDragDrop(const TLogicLineDragObject& source, int, int) {
    DropLineOnUnaryOp(*this, source, true);
}

void TLogicNot::Paint(QPainter& canvas) {
    TLogicUnaryOp::Paint(canvas);
    canvas.setPen(ColorToQColor(BodyColor()));
    canvas.setBrush(Qt::NoBrush);
    ElementCanvas::Ellipse(canvas, 0, 0, Width(), Height());
}
