#pragma once

#include "TControlScrollBar.h"
#include "TWinControl.h"

#include <memory>

class QScrollArea;

// A scrolling container. Its child controls live on a content widget inside a scroll area; the
// content grows to hold them all.
class TScrollBox : public TWinControl {
    Q_OBJECT
    V_DECLARE_CLASS(TScrollBox)
public:
    explicit TScrollBox(TComponent* owner = nullptr);
    ~TScrollBox() override;

    TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
    TControlScrollBar* VertScrollBar() const { return vert_.get(); }
    QWidget* ClientWidget() override;
    QScrollArea* ScrollArea() const { return area_; }
    // The part of the content currently visible, in content coordinates.
    QRect VisibleRect() const;
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    // Resizes the content to hold every child control.
    void UpdateContentSize();

    // Told whenever a scroll position changes.
    std::function<void()> OnScroll;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void ColorChanged() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Grows the content at once to hold the control; anything that may shrink it is measured
    // again once the current event is handled, so loading many children stays linear.
    void ContentMayChange(TControl* control);

    QScrollArea* area_;
    QWidget* content_;
    std::unique_ptr<TControlScrollBar> horz_, vert_;
    bool remeasurePending_ = false;
};
