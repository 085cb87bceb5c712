#pragma once

#include "TPersistent.h"

class QScrollBar;

// A scroll bar of a scroll box, as a sub-object with stored properties. A position set before the
// range allows it (while a file is read, or before the box has its bars) is kept and applied once
// the range has grown. Positions are in the units of the box's content: on a zoomed sheet the
// bar itself counts pixels, and Position reads them back at the view scale.
class TControlScrollBar : public TPersistent {
    V_DECLARE_CLASS(TControlScrollBar)
public:
    TControlScrollBar() = default;

    // The box has made its bar: the properties set so far go to it.
    void Attach(QScrollBar* bar);

    int Position() const;
    void SetPosition(int v);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v) { smooth_ = v; }
    bool Tracking() const { return tracking_; }
    void SetTracking(bool v);
    int Increment() const { return increment_; }
    void SetIncrement(int v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

    // The view scale of the box's content.
    void SetScale(double scale) { scale_ = scale; }
    // The position in pixels; one the range does not allow yet is kept like Position's.
    int PixelPosition() const;
    void SetPixelPosition(int v);

    // Applies a position kept while the range was too small.
    void ApplyPendingPosition();

private:
    int ToUnits(int pixels) const;
    int ToPixels(int units) const;

    QScrollBar* bar_ = nullptr;
    double scale_ = 1.0;
    int pending_ = -1; // pixels
    bool smooth_ = false;
    bool tracking_ = false;
    int increment_ = 8;
    bool visible_ = true;
};
