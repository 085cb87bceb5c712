#pragma once

#include "TLogicElement.h"

// The one-input family (NOT, input switch, one-shot, delay): one input, LogicInputSource. Its
// own traits: the face and dark colours of the input switch, a repaint on every mode change, and
// an information box when unbinding runs out of resources while the element goes away.
class TLogicUnaryOp : public TLogicElement {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicUnaryOp)
public:
    static constexpr TColor kSoftGreen = 0x0067CF74;
    static constexpr TColor kSoftRed = 0x006D71E7;

    explicit TLogicUnaryOp(TComponent* owner = nullptr);

    int InputCount() const override { return 1; }
    TSignalInput& Input(int) const override { return input_; }
    QPoint InputPoint(int index = 0) const override;

    TComponent* LogicInputSource() const { return InputSource(0); }
    void SetLogicInputSource(TComponent* source) { SetInputSource(0, source); }
    bool Invert() const { return input_.Invert(); }
    void SetInvert(bool invert) { input_.SetInvert(invert); }
    TColor InputColor() const { return input_.InputColor(); }
    // The value last received XOR Invert, as recorded by the element.
    bool EffectiveInput() const { return input_.Effective(); }

    TColor DarkColor() const { return darkColor_; }
    TColor FaceColor() const { return faceColor_; }
    TColor InitialBrushColor() const { return clWhite; }

    // The new state for a received value; the base passes it through.
    virtual bool Evaluate(bool value) { return value; }
    bool EvaluateInput(TSignalInput&, bool value) override { return Evaluate(value); }

protected:
    void ModeChanged() override;
    void SetStateColors(bool state) override;
    void UnbindInputsOnDestroy() override;

private:
    mutable TSignalInput input_{*this, 0};
    TColor darkColor_ = clMaroon;
    TColor faceColor_ = kSoftRed;
};
