#pragma once

#include "TLogicUnaryOp.h"

// The signal source the user operates: a labelled box with one output on its right. In Run mode
// a left press flips it. As a maintained switch (OneShot False) it stays where the click put it;
// as a pushbutton (OneShot True) a click sends True and then False within the one click.
// A double click toggles in either mode.
class TLogicInput : public TLogicUnaryOp {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicInput)
public:
    static constexpr int kMinWidth = 40;
    static constexpr int kMinHeight = 20;
    static constexpr int kBevelWidth = 2;

    explicit TLogicInput(TComponent* owner = nullptr);

    bool OneShot() const { return oneShot_; }
    // Switching to a pushbutton renames "Input" to "PB" and turns a True switch False; switching
    // back renames "PB" to "Input". The size stays as it is.
    void SetOneShot(bool oneShot);
    // True between a left press and its release in Run mode; only the picture shows it.
    bool Pressed() const { return pressed_; }
    int MinWidth() const { return kMinWidth; }
    int MinHeight() const { return kMinHeight; }
    int BevelWidth() const { return kBevelWidth; }

    // The click: flips the state; a pushbutton then falls back to False at once.
    void Toggle();
    // Sizes the box to its caption and moves the output lines along.
    void FitToCaption();

    // A switch has no input lead; if a line is bound all the same (by a file or the inspector)
    // the state follows its inverse.
    bool Evaluate(bool value) override { return !value; }
    bool RecordsInputs() const override { return false; }

    // Popup commands of this kind.
    void ChangeDescriptionClick();
    void ToggleKindClick();

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;

private:
    void PaintButton(QPainter& canvas, int right);

    bool oneShot_ = false;
    bool pressed_ = false;
};
