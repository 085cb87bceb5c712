#pragma once

#include "TControl.h"

#include <vector>

// A control that can hold other controls. Its child controls are kept in stacking order (bottom
// first), the non-windowed ones below the windowed ones; they go away with it, last to first,
// each announced before it is freed.
class TWinControl : public TControl {
    Q_OBJECT
    V_DECLARE_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* owner = nullptr);

    bool IsWindowed() const override { return true; }
    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(size_t(index)); }
    const std::vector<TControl*>& ControlList() const { return controls_; }

    // The widget that child controls are placed on (the viewport of a scroll box, for example).
    virtual QWidget* ClientWidget() { return this; }
    // The size child controls align to, in their units.
    QSize ClientSize();
    // The view scale of the child controls (see TControl::ViewScale): its own, unless it zooms
    // its content.
    virtual double ContentScale() const { return ViewScale(); }
    void ViewScaleChanged() override;
    virtual void InsertControl(TControl* control);
    // Whether a child control whose Visible holds is shown now (a page control shows only its
    // active page).
    virtual bool ShowsControl(const TControl* control) const { return control != nullptr; }
    virtual void RemoveControl(TControl* control);
    void RaiseControl(TControl* control);
    void LowerControl(TControl* control);
    // Puts a child control just above previous in stacking order, previous being a control of
    // the same kind (windowed or not); with none, below every control of its kind. Only the
    // control's own widget is restacked.
    void PlaceControlAfter(TControl* control, const TControl* previous);
    void AlignControls();
    // Whether it is freeing all its child controls, as it does when it goes away itself.
    bool FreeingChildren() const { return freeingChildren_; }
    // Non-windowed controls first, then windowed ones, each in stacking order from the bottom.
    void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

protected:
    void Destroying() override;
    void FontChanged() override;
    void ColorChanged() override;
    void resizeEvent(QResizeEvent* e) override;
    // Applies the stacking order of controls_ to the widgets.
    void SyncStacking();
    // Puts a control on top of its Qt siblings. A control that has just joined is already the
    // last child, and Qt's raise would search the whole list of siblings to find that out.
    static void RaiseWidget(TControl* control);

private:
    std::vector<TControl*> controls_;
    bool freeingChildren_ = false;
};
