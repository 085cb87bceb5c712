/*
 * Turns clicks into signal changes and draws the element that takes them. In Run mode a left press
 * sets the pressed flag and goes through Toggle, which writes the state with the inherited
 * SetLogicState; the release clears only the flag. One kind flag decides whether Toggle holds the
 * new state or pulses, and also which face colours are drawn. The popup command and the published
 * property both change it through SetOneShot, which keeps caption and state in step.
 */
#include "TLogicInput.h"

#include "CaptionFit.h"
#include "ElementCanvas.h"
#include "TControlProps.h"
#include "UnaryOpShared.h"
#include "ValueEditors.h"

#include <QPainter>

namespace {
// These two texts are also what SetOneShot compares with to recognise a default caption.
const QString kSwitchCaption = QStringLiteral("Input");
const QString kPushButtonCaption = QStringLiteral("PB");
// Where the caption starts: in the Design box, on the button, on the pressed button.
constexpr QPoint kDesignCaption{2, 3};
constexpr QPoint kButtonCaption{3, 3};
constexpr QPoint kPressedCaption{4, 4};
// Around the caption: 5 pixels each side, the frame and the 3D bevel each side.
constexpr QSize kCaptionMargin{2 * 5 + 6 + 2 * TLogicInput::kBevelWidth, 6};
} // namespace

const TClassInfo& TLogicInput::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicInput", &TLogicUnaryOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicInput(owner); });
        TControlProps::Caption(c);
        c.Bool<TLogicInput>("InvertOut", &TLogicInput::InvertOut, &TLogicInput::SetInvertOut,
                            false);
        c.Bool<TLogicInput>("LogicState", &TLogicInput::LogicState, &TLogicInput::SetLogicState,
                            false);
        c.Bool<TLogicInput>("OneShot", &TLogicInput::OneShot, &TLogicInput::SetOneShot, false);
        // Always Toggle, which is the element's own: never written.
        c.Method("OnDblClick", "TNotifyEvent", "procedure(Sender: TObject)");
        return c;
    }();
    return info;
}

TLogicInput::TLogicInput(TComponent* owner) : TLogicUnaryOp(owner) {
    SetCaption(kSwitchCaption);
    SetBounds(50, 50, kMinWidth, kMinHeight);
    DeclarePopup({{"Change description", [this] { ChangeDescriptionClick(); }},
                  ChangeHintItem(),
                  InvertOutputItem(),
                  {"Toggle Maintained/OneShot", [this] { ToggleKindClick(); }},
                  AddOutputLineItem(),
                  DeleteElementItem()});
}

// Only a caption equal to the old kind's default is replaced, so a description such as "Start"
// survives the change. The new kind is stored before Toggle runs; a True state flips to False
// there and no pulse follows. A False state must not reach Toggle, which would send a True and
// then a False.
void TLogicInput::SetOneShot(bool oneShot) {
    if (oneShot == oneShot_) return;
    oneShot_ = oneShot;
    if (oneShot) {
        if (Caption() == kSwitchCaption) SetCaption(kPushButtonCaption);
        if (LogicState()) Toggle();
    } else if (Caption() == kPushButtonCaption) {
        SetCaption(kSwitchCaption);
    }
    update();
}

// For a pushbutton at False the first call sends True and the second sends False. One found at
// True just drops to False, since the second test then fails.
void TLogicInput::Toggle() {
    SetLogicState(!LogicState());
    if (oneShot_ && LogicState()) SetLogicState(false);
}

void TLogicInput::FitToCaption() {
    FitElementToCaption(*this, QSize(kMinWidth, kMinHeight), kCaptionMargin);
}

void TLogicInput::ChangeDescriptionClick() {
    // The fit comes after the new caption is set, because it measures the caption the element
    // holds.
    SetCaption(EditDescription(this, Caption()));
    FitToCaption();
}

void TLogicInput::ToggleKindClick() {
    SetOneShot(!oneShot_);
}

// --- mouse --------------------------------------------------------------------------------------

void TLogicInput::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TLogicUnaryOp::MouseDown(button, shift, x, y); // the Design-mode drag
    if (button != mbLeft || LogicMode() != lmRun) return;
    // Set before Toggle, so a paint caused by the state change already finds the button down.
    pressed_ = true;
    update();
    Toggle();
}

void TLogicInput::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TLogicUnaryOp::MouseUp(button, shift, x, y);
    if (button != mbLeft || LogicMode() != lmRun) return;
    pressed_ = false;
    update();
}

void TLogicInput::DblClick() {
    Toggle();
}

void TLogicInput::LineDragDrop(const TLogicLineDragObject& source, int, int) {
    DropLineOnUnaryOp(*this, source, false);
}

// --- painting -----------------------------------------------------------------------------------

void TLogicInput::Paint(QPainter& canvas) {
    TLogicUnaryOp::Paint(canvas);
    // The box ends here; the strip of kLeadLength pixels to its right is left for the output lead.
    const int right = Width() - ElementCanvas::kLeadLength;
    if (LogicMode() == lmDesign) {
        canvas.setPen(ColorToQColor(BodyColor()));
        canvas.setBrush(ColorToQColor(InitialBrushColor()));
        ElementCanvas::Rectangle(canvas, 0, 0, right, Height());
        canvas.setPen(ColorToQColor(Font()->Color()));
        ElementCanvas::TextOut(canvas, kDesignCaption.x(), kDesignCaption.y(), Caption());
    } else {
        PaintButton(canvas, right);
    }
    ElementCanvas::Lead(canvas, right, Height() / 2, OutputColor(), InvertOut());
}

void TLogicInput::PaintButton(QPainter& canvas, int right) {
    // A maintained switch shows its state on the face; a pushbutton looks like a button.
    const TColor face = oneShot_ ? clBtnFace : FaceColor();
    TColor light = oneShot_ ? cl3DLight : BodyColor();
    TColor dark = oneShot_ ? clBtnShadow : DarkColor();
    // Exchanging the two bevel colours makes the button look sunken while it is held.
    if (pressed_) std::swap(light, dark);
    canvas.setPen(ColorToQColor(clWindowFrame));
    canvas.setBrush(ColorToQColor(face));
    ElementCanvas::Rectangle(canvas, 0, 0, right, Height());
    // Inset by one pixel on each side, so the bevel lies inside the window frame drawn just
    // before.
    ElementCanvas::Frame3D(canvas, QRect(1, 1, right - 2, Height() - 2), light, dark, kBevelWidth);
    const QPoint at = pressed_ ? kPressedCaption : kButtonCaption;
    canvas.setPen(ColorToQColor(Font()->Color()));
    ElementCanvas::TextOut(canvas, at.x(), at.y(), Caption());
}
