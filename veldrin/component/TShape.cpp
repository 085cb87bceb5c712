/*
 * Publishes a shape's kind and colours as properties and draws it with QPainter; a setter that
 * changes a field asks for a repaint, and paintEvent reads the fields.
 */
#include "TShape.h"

#include "TControlProps.h"

#include <QPainter>

const TClassInfo& TShape::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TShape", &TGraphicControl::StaticClass(),
                     [](TComponent* owner) { return new TShape(owner); });
        TControlProps::Align(c);
        // The defaults given here repeat the initial values of the fields in the header, so change
        // both together.
        c.Int<TShape>("BrushColor", &TShape::BrushColor, &TShape::SetBrushColor, clWhite, "TColor");
        c.Int<TShape>("PenColor", &TShape::PenColor, &TShape::SetPenColor, clBlack, "TColor");
        c.Enum<TShape, TShapeType>(
            "Shape", "TShapeType",
            {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"},
            &TShape::Shape, &TShape::SetShape, stRectangle);
        TControlProps::Visible(c);
        return c;
    }();
    return info;
}

TShape::TShape(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 65); }

void TShape::SetShape(TShapeType v) {
    if (v == shape_) return;
    shape_ = v;
    update();
}

void TShape::SetBrushColor(TColor v) {
    if (v == brushColor_) return;
    brushColor_ = v;
    update();
}

void TShape::SetPenColor(TColor v) {
    if (v == penColor_) return;
    penColor_ = v;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    ScaleCanvas(p);
    p.setPen(ColorToQColor(penColor_));
    p.setBrush(ColorToQColor(brushColor_));
    // A one pixel outline reaches one pixel past the right and bottom of its QRect, so without
    // this cut those edges would be lost.
    QRect r = CanvasRect().adjusted(0, 0, -1, -1);
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        // The equal-sided kinds take the shorter side, centred: 99 by 64 gives a side of 64, moved
        // right by (99 - 64) / 2 = 17.
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (shape_) {
    case stEllipse:
    case stCircle: p.drawEllipse(r); break;
    case stRoundRect:
    case stRoundSquare: p.drawRoundedRect(r, r.width() / 4.0, r.height() / 4.0); break;
    default: p.drawRect(r); break;
    }
}
