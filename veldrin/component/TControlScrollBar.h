#pragma once

#include "TPersistent.h"

class QScrollBar;

// A scroll bar of a scroll box, as a sub-object with stored properties. A position set before the
// range allows it (while a file is read) is kept and applied once the range has grown.
class TControlScrollBar : public TPersistent {
    V_DECLARE_CLASS(TControlScrollBar)
public:
    explicit TControlScrollBar(QScrollBar* bar);

    int Position() const;
    void SetPosition(int v);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v) { smooth_ = v; }
    bool Tracking() const;
    void SetTracking(bool v);
    int Increment() const { return increment_; }
    void SetIncrement(int v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Range() const;

    // Applies a position kept while the range was too small.
    void ApplyPendingPosition();

private:
    QScrollBar* bar_;
    int pending_ = -1;
    bool smooth_ = false;
    int increment_ = 8;
    bool visible_ = true;
};
