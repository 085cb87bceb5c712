/*
 * Keeps a connector's look in step with its caption and binding. A change of binding runs the
 * inherited handling first, which moves the line ends, and then asks for a repaint, in which
 * OutlinePen reads LogicInputSource afresh. A caption edit refits the box.
 */
#include "TLogicConnector.h"

#include "CaptionFit.h"
#include "ElementCanvas.h"
#include "ValueEditors.h"

#include <QPainter>

TLogicConnector::TLogicConnector(TComponent* owner) : TLogicConnect(owner) {
    SetBounds(50, 50, kMinWidth, kMinHeight);
}

bool TLogicConnector::Evaluate(bool value) {
    return Input(0).Record(value);
}

void TLogicConnector::FitToCaption() {
    FitElementToCaption(*this, {kMinWidth, kMinHeight}, kCaptionMargin);
}

void TLogicConnector::ChangeDescriptionClick() {
    // The new caption must be in place before the fit, which sizes the box to it.
    SetCaption(EditDescription(this, Caption()));
    FitToCaption();
}

void TLogicConnector::InputUnbound(TSignalInput& input, ISignalSource* oldSource) {
    TLogicConnect::InputUnbound(input, oldSource);
    update(); // dashed now
}

void TLogicConnector::InputBound(TSignalInput& input) {
    TLogicConnect::InputBound(input);
    update();
}

QPen TLogicConnector::OutlinePen(TColor color) const {
    return QPen(ColorToQColor(color), 1, LogicInputSource() ? Qt::SolidLine : Qt::DashLine);
}

void TLogicConnector::PaintCaption(QPainter& canvas, int x, int y) const {
    canvas.setPen(ColorToQColor(Font()->Color()));
    ElementCanvas::TextOut(canvas, x, y, Caption());
}
