/*
 * A one-input element that answers a True effective input with a momentary True. The pulse is made
 * inside Evaluate: the True goes out through SetLogicState, and the returned False takes it back.
 * Both inversions are published, and the picture comes from the shared box painter.
 */
#include "TLogicOneShot.h"

#include "UnaryOpShared.h"

const TClassInfo& TLogicOneShot::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicOneShot", &TLogicUnaryOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicOneShot(owner); });
        c.Bool<TLogicOneShot>("Invert", &TLogicOneShot::Invert, &TLogicOneShot::SetInvert, false);
        c.Bool<TLogicOneShot>("InvertOut", &TLogicOneShot::InvertOut, &TLogicOneShot::SetInvertOut,
                              false);
        return c;
    }();
    return info;
}

TLogicOneShot::TLogicOneShot(TComponent* owner) : TLogicUnaryOp(owner) {
    SetCaption("1");
    SetBounds(50, 50, kMinWidth, kMinHeight);
    DeclarePopup({InvertInputItem(), InvertOutputItem(), DisconnectInputItem(), AddOutputLineItem(),
                  DeleteElementItem()});
}

bool TLogicOneShot::Evaluate(bool value) {
    const bool effective = Input(0).Record(value);
    // The state test keeps a delivery that comes back to this element during the pulse from
    // starting another one. With Invert set, a received False is effectively True and so gives a
    // pulse.
    if (effective && !LogicState()) SetLogicState(true);
    return false;
}

void TLogicOneShot::LineDragDrop(const TLogicLineDragObject& source, int, int) {
    DropLineOnUnaryOp(*this, source, true);
}

void TLogicOneShot::Paint(QPainter& canvas) {
    TLogicUnaryOp::Paint(canvas);
    PaintUnaryBox(canvas, *this);
}
