/*
 * A two-input latch drawn as a box with S above R. Its memory is the logic state itself, which
 * Gate reads back when neither input is True.
 */
#include "TLogicSetReset.h"

#include <QPainter>

const TClassInfo& TLogicSetReset::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicSetReset", &TLogicBinaryOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicSetReset(owner); });
        PublishProperties(c);
        return c;
    }();
    return info;
}

TLogicSetReset::TLogicSetReset(TComponent* owner) : TLogicBinaryGate(owner) {}

void TLogicSetReset::PaintBody(QPainter& canvas) {
    // Whole-number thirds: a height of 50 gives h 16, so S stands at y 10 and R at y 26.
    const int a = Width() / 3, h = Height() / 3, bottom = Height() - 1;
    canvas.drawPolyline(QPolygon({{a, 0}, {a, bottom}, {2 * a, bottom}, {2 * a, 0}, {a, 0}}));
    PaintLetter(canvas, Width() / 2 - 3, h - 6, "S");
    PaintLetter(canvas, Width() / 2 - 3, 2 * h - 6, "R");
}
