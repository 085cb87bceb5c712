#pragma once

#include "TWinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A plain container with an optional caption and bevels; the drawing surface of a sheet.
class TPanel : public TWinControl {
    Q_OBJECT
    V_DECLARE_CLASS(TPanel)
public:
    explicit TPanel(TComponent* owner = nullptr);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
};
