/*
 * Gives the two-input gates their evaluation, wire drops, menu, published properties and painting.
 * A received value is stored in its input, then Gate decides from both effective inputs, so a kind
 * has to supply Gate and PaintBody. Paint leaves the body colour in the pen for PaintBody to use.
 */
#include "TLogicBinaryGate.h"

#include "ElementCanvas.h"
#include "GateLeads.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"

#include <QPainter>

TLogicBinaryGate::TLogicBinaryGate(TComponent* owner) : TLogicBinaryOp(owner) {
    SetBounds(50, 50, kSize, kSize);
    DeclarePopup({InvertInputItem("Invert Input 1", 0), InvertInputItem("Invert Input 2", 1),
                  InvertOutputItem(), DisconnectInputItem("Disconnect Input 1", 0),
                  DisconnectInputItem("Disconnect Input 2", 1), AddOutputLineItem(),
                  DeleteElementItem()});
}

void TLogicBinaryGate::PublishProperties(TClassInfo& c) {
    c.Bool<TLogicBinaryOp>("Invert1", &TLogicBinaryOp::Invert1, &TLogicBinaryOp::SetInvert1, false);
    c.Bool<TLogicBinaryOp>("Invert2", &TLogicBinaryOp::Invert2, &TLogicBinaryOp::SetInvert2, false);
    c.Bool<TLogicBinaryOp>("InvertOut", &TLogicBinaryOp::InvertOut, &TLogicBinaryOp::SetInvertOut,
                           false);
}

bool TLogicBinaryGate::Evaluate(bool value, int inputNo) {
    // Input numbers start at 1 but indexes at 0; a number other than 1 records on the second
    // input.
    Input(inputNo == 1 ? 0 : 1).Record(value);
    // The input that did not change contributes the value it already holds.
    return Gate(Input(0).Effective(), Input(1).Effective());
}

void TLogicBinaryGate::LineDragDrop(const TLogicLineDragObject& source, int, int y) {
    TLogicLine* line = source.Line();
    if (!line) return;
    if (source.FromStart())
        line->SetLogicInputSource(this);
    else if (y < Height() / 2)
        SetLogicInputSource1(line);
    else
        SetLogicInputSource2(line);
}

void TLogicBinaryGate::Paint(QPainter& canvas) {
    TLogicBinaryOp::Paint(canvas);
    GateLeads::Input(canvas, kInput1Y, kInputLeadLength, Input(0).InputColor(), Invert1());
    GateLeads::Input(canvas, kInput2Y, kInputLeadLength, Input(1).InputColor(), Invert2());
    GateLeads::Output(canvas, kOutputLeadStart, Width(), kSize / 2, OutputColor(), InvertOut());
    canvas.setPen(ColorToQColor(BodyColor()));
    PaintBody(canvas);
}

void TLogicBinaryGate::PaintGateBody(QPainter& canvas, const QString& letter) const {
    // Integer division: a 50 by 50 box gives 16 for both, so the inner box runs from (16, 16) to
    // (32, 32).
    const int a = Width() / 3, h = Height() / 3;
    canvas.drawLine(a, 0, a, Height());
    // The polyline is left open, as the bar at a already forms the box's left side.
    canvas.drawPolyline(QPolygon({{a, h}, {2 * a, h}, {2 * a, 2 * h}, {a, 2 * h}}));
    PaintLetter(canvas, Width() / 2 - 3, Height() / 2 - 6, letter);
}

void TLogicBinaryGate::PaintLetter(QPainter& canvas, int x, int y, const QString& letter) const {
    // The pen is put back afterwards, so a body can go on drawing in its own colour after the
    // letter.
    const QPen body = canvas.pen();
    canvas.setPen(ColorToQColor(Font()->Color()));
    ElementCanvas::TextOut(canvas, x, y, letter);
    canvas.setPen(body);
}
