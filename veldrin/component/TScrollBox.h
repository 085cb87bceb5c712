#pragma once

#include "TControlScrollBar.h"
#include "TWinControl.h"

#include <QPointer>
#include <memory>

class QScrollArea;

// A scrolling container. Its child controls live on a content widget inside a scroll area; the
// content grows to hold them all. The scroll area, with its bars, is made when the box is first
// shown or asked for it: a diagram's many sheets that are never looked at go without. Until then
// the scroll positions are kept by the bars' properties and the whole box is the visible area.
// The content can be shown zoomed: its controls keep their bounds and are drawn, and read the
// mouse, at the zoom (see TControl::ViewScale).
class TScrollBox : public TWinControl {
    Q_OBJECT
    V_DECLARE_CLASS(TScrollBox)
public:
    explicit TScrollBox(TComponent* owner = nullptr);
    ~TScrollBox() override;

    TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
    TControlScrollBar* VertScrollBar() const { return vert_.get(); }
    QWidget* ClientWidget() override;
    QScrollArea* ScrollArea();
    // The part of the content currently visible, in the units of the content's controls.
    QRect VisibleRect() const;
    // The visible area in pixels.
    QSize ViewportSize() const;

    // How large the content is shown (1 is 100 %), between kMinZoom and kMaxZoom. A view only:
    // no property, never stored.
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 4.0;
    double Zoom() const { return zoom_; }
    // Zooms, clamped to the range, keeping the content point under anchor (a point of the
    // visible area, in pixels) where it is.
    void SetZoom(double zoom, const QPoint& anchor);
    double ContentScale() const override { return ViewScale() * zoom_; }
    void ViewScaleChanged() override;
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    // Resizes the content to hold every child control.
    void UpdateContentSize();

    // Told whenever a scroll position changes.
    std::function<void()> OnScroll;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void ColorChanged() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void EnsureArea();
    void ApplyViewportColor();
    // Grows the content at once to hold the control; anything that may shrink it is measured
    // again once the current event is handled, so loading many children stays linear.
    void ContentMayChange(TControl* control);
    // The pixels the content needs to show the control at the content's scale.
    QSize ScaledExtent(const TControl* control) const;

    QScrollArea* area_ = nullptr;
    QWidget* content_;
    std::unique_ptr<TControlScrollBar> horz_, vert_;
    bool remeasurePending_ = false;
    double zoom_ = 1.0;
};

// While one lives, the scroll box holding a control shows its content at 100 %; then it
// returns to its zoom and scroll positions. Pictures of a sheet (printing, exporting) are made
// inside one, so they never depend on the view.
class TNaturalSizeScope {
public:
    explicit TNaturalSizeScope(QWidget* content);
    ~TNaturalSizeScope();
    TNaturalSizeScope(const TNaturalSizeScope&) = delete;
    TNaturalSizeScope& operator=(const TNaturalSizeScope&) = delete;

private:
    QPointer<TScrollBox> box_;
    double zoom_ = 1.0;
    QPoint scroll_;
};
