/*
 * Keeps a shape's kind and two colours, with setters that repaint on a change and a paint handler
 * that draws from them.
 */
#pragma once

#include "TGraphicControl.h"
#include "TWinControl.h"

// The names registered in StaticClass follow this order, so a new value needs its name at the same
// place there.
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A plain drawn shape: rectangle or ellipse, filled with its colour.
class TShape : public TGraphicControl {
    Q_OBJECT
    V_DECLARE_CLASS(TShape)
public:
    explicit TShape(TComponent* owner = nullptr);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v);
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor v);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor v);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TShapeType shape_ = stRectangle;
    TColor brushColor_ = clWhite;
    TColor penColor_ = clBlack;
};
