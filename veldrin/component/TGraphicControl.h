#pragma once

#include "TControl.h"

// A control without a window of its own, drawn on its parent under the windowed controls.
class TGraphicControl : public TControl {
    Q_OBJECT
    V_DECLARE_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* owner = nullptr);
    bool IsWindowed() const override { return false; }
};
