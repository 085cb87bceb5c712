#pragma once

#include "TWinControl.h"

#include <functional>

class TTabSheet;
class TTabStrip;

// A set of pages with tabs. OnChange runs when the user picks another tab (not when code sets
// the active page). Only the active page is shown and sized to the client area under the tabs; a
// hidden page keeps its size, so a resize costs one page however many there are.
class TPageControl : public TWinControl {
    Q_OBJECT
    V_DECLARE_CLASS(TPageControl)
public:
    explicit TPageControl(TComponent* owner = nullptr);

    int PageCount() const;
    TTabSheet* Pages(int index) const;
    int IndexOfPage(const TTabSheet* page) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    void MovePage(TTabSheet* page, int index);
    // The row of tabs; its Select picks a tab as a click on it does.
    TTabStrip* TabStrip() const { return strip_; }
    // Where the active page goes: all of the control under the tabs.
    QRect PageRect() const;

    // Sheets in page order, after any non-windowed control.
    void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    // The sheet changed its caption.
    void UpdateTab(TTabSheet* page);
    bool ShowsControl(const TControl* control) const override;

    std::function<void()> OnChange;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Shows page (or none) in place of the active page; the tabs follow.
    void ShowPage(TTabSheet* page);
    // The user picked the tab at index.
    void UserSelect(int index);
    void LayoutChildren();

    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    TTabStrip* strip_;
};
