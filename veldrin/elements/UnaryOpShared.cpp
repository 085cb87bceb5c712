/*
 * Wire dropping and painting shared by one-input elements. A dropped line is bound from whichever
 * side owns the link: the line stores its source, the element its input.
 */
#include "UnaryOpShared.h"

#include "ElementCanvas.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"
#include "TLogicUnaryOp.h"

#include <QPainter>

void DropLineOnUnaryOp(TLogicUnaryOp& element, const TLogicLineDragObject& drag,
                       bool endBindsInput) {
    TLogicLine* line = drag.Line();
    // A drag that carries no line changes nothing.
    if (!line) return;
    if (drag.FromStart())
        line->SetLogicInputSource(&element);
    else if (endBindsInput)
        element.SetLogicInputSource(line);
}

void PaintUnaryBox(QPainter& canvas, const TLogicUnaryOp& element) {
    using ElementCanvas::kLeadLength;
    // Half the height, as in the element's InputPoint, so wire and lead meet: a height of 20 gives
    // 10.
    const int width = element.Width(), height = element.Height(), mid = height / 2;
    ElementCanvas::Lead(canvas, 0, mid, element.InputColor(), element.Invert());
    canvas.setPen(ColorToQColor(element.BodyColor()));
    canvas.setBrush(Qt::NoBrush);
    ElementCanvas::Rectangle(canvas, kLeadLength, 0, width - kLeadLength, height);
    canvas.setPen(ColorToQColor(element.Font()->Color()));
    ElementCanvas::TextOut(canvas, kLeadLength + 1, 3, element.Caption());
    ElementCanvas::Lead(canvas, width - kLeadLength, mid, element.OutputColor(),
                        element.InvertOut());
}
