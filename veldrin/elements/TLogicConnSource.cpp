/*
 * Binds a dropped line as the input of the sending connector and draws the connector as an arrow
 * head joined to a captioned box. A drop is checked again by LineDragOver before the line becomes
 * the source. Recording the value, sizing the box and choosing a solid or dashed outline are left
 * to TLogicConnector.
 */
#include "TLogicConnSource.h"

#include "ElementCanvas.h"
#include "GateLeads.h"
#include "TControlProps.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"

#include <QPainter>

namespace {
constexpr int kArrowDepth = 10;
} // namespace

const TClassInfo& TLogicConnSource::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicConnSource", &TLogicConnect::StaticClass(),
                     [](TComponent* owner) { return new TLogicConnSource(owner); });
        TControlProps::Caption(c);
        c.Bool<TLogicConnSource>("Invert", &TLogicConnSource::Invert, &TLogicConnSource::SetInvert,
                                 false);
        return c;
    }();
    return info;
}

TLogicConnSource::TLogicConnSource(TComponent* owner) : TLogicConnector(owner) {
    SetCaption("Send");
    // Receiving connectors are not deleted with it: they hear of the removal and unbind.
    DeclarePopup({{"Change description", [this] { ChangeDescriptionClick(); }},
                  ChangeHintItem(),
                  InvertInputItem(),
                  DisconnectInputItem(),
                  DeleteElementItem()});
}

bool TLogicConnSource::LineDragOver(const TLogicLineDragObject& source, int, int) {
    return !source.FromStart();
}

void TLogicConnSource::LineDragDrop(const TLogicLineDragObject& source, int x, int y) {
    // A drag object without a line changes nothing, so the present binding stays.
    if (source.Line() && LineDragOver(source, x, y)) SetLogicInputSource(source.Line());
}

void TLogicConnSource::Paint(QPainter& canvas) {
    TLogicConnector::Paint(canvas);
    const int mid = Height() / 2;
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(OutlinePen(InputColor()));
    // At a height of 20 the points are (10, 0), (0, 10) and (10, 20): an open head whose gap the
    // box's left edge closes.
    canvas.drawPolyline(QPolygon({{kArrowDepth, 0}, {0, mid}, {kArrowDepth, Height()}}));
    if (Invert()) GateLeads::InversionCircle(canvas, 0, mid);
    canvas.setPen(OutlinePen(BodyColor()));
    ElementCanvas::Rectangle(canvas, kArrowDepth, 0, Width(), Height());
    PaintCaption(canvas, kArrowDepth + 2, 3);
}
