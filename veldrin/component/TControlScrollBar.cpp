/*
 * Keeps a scroll position in pixels, either in the attached bar or, while the bar is absent or its
 * range too short, in pending_, where -1 means none is waiting. Callers using content units are
 * converted at the current scale.
 */
#include "TControlScrollBar.h"

#include <QScrollBar>
#include <cmath>

const TClassInfo& TControlScrollBar::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TControlScrollBar", &TPersistent::StaticClass());
        using S = TControlScrollBar;
        c.Int<S>("Increment", &S::Increment, &S::SetIncrement, 8, "TScrollBarInc");
        c.Int<S>("Position", &S::Position, &S::SetPosition, 0);
        c.Bool<S>("Smooth", &S::Smooth, &S::SetSmooth, false);
        c.Bool<S>("Tracking", &S::Tracking, &S::SetTracking, false);
        c.Bool<S>("Visible", &S::Visible, &S::SetVisible, true);
        return c;
    }();
    return info;
}

// A position set earlier stays pending here; ApplyPendingPosition moves the bar once its maximum
// allows.
void TControlScrollBar::Attach(QScrollBar* bar) {
    bar_ = bar;
    bar_->setTracking(tracking_);
    bar_->setSingleStep(increment_);
}

// Rounding can lose units below scale 1: at 0.5, 3 units become 2 pixels, which read back as 4.
int TControlScrollBar::ToUnits(int pixels) const {
    return scale_ == 1.0 ? pixels : int(std::lround(pixels / scale_));
}

int TControlScrollBar::ToPixels(int units) const {
    return scale_ == 1.0 ? units : int(std::lround(units * scale_));
}

int TControlScrollBar::PixelPosition() const {
    if (pending_ >= 0) return pending_;
    return bar_ ? bar_->value() : 0;
}

int TControlScrollBar::Position() const { return ToUnits(PixelPosition()); }

void TControlScrollBar::SetPosition(int v) { SetPixelPosition(ToPixels(std::max(0, v))); }

// With a maximum of 100, asking for 250 leaves the bar at 100 while 250 is kept and reported as
// the position.
void TControlScrollBar::SetPixelPosition(int v) {
    v = std::max(0, v);
    if (!bar_ || v > bar_->maximum()) {
        pending_ = v;
        if (bar_) bar_->setValue(bar_->maximum());
        return;
    }
    pending_ = -1;
    bar_->setValue(v);
}

void TControlScrollBar::ApplyPendingPosition() {
    if (bar_ && pending_ >= 0 && pending_ <= bar_->maximum()) {
        const int v = pending_;
        // Cleared first, since setValue signals at once and a listener reading the position should
        // get the bar's.
        pending_ = -1;
        bar_->setValue(v);
    }
}

void TControlScrollBar::SetTracking(bool v) {
    tracking_ = v;
    if (bar_) bar_->setTracking(v);
}

void TControlScrollBar::SetIncrement(int v) {
    increment_ = v;
    if (bar_) bar_->setSingleStep(v);
}

void TControlScrollBar::SetVisible(bool v) { visible_ = v; }
