#pragma once

#include "TSingleInputElement.h"

// The one-input family (NOT, input switch, one-shot, delay): one input, LogicInputSource. Its
// own traits: the face and dark colours of the input switch, a repaint on every mode change, and
// an information box when unbinding runs out of resources while the element goes away.
class TLogicUnaryOp : public TSingleInputElement {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicUnaryOp)
public:
    static constexpr TColor kSoftGreen = 0x0067CF74;
    static constexpr TColor kSoftRed = 0x006D71E7;

    explicit TLogicUnaryOp(TComponent* owner = nullptr);

    TColor DarkColor() const {
        SettleLook();
        return darkColor_;
    }
    TColor FaceColor() const {
        SettleLook();
        return faceColor_;
    }
    TColor InitialBrushColor() const { return clWhite; }

protected:
    void ModeChanged() override;
    void SetStateColors(bool state) override;
    void UnbindInputsOnDestroy() override;

private:
    TColor darkColor_ = clMaroon;
    TColor faceColor_ = kSoftRed;
};
