#pragma once

#include "TWinControl.h"

#include <functional>

class QTabWidget;
class TTabSheet;

// A set of pages with tabs. OnChange runs when the user picks another tab (not when code sets
// the active page).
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
    QTabWidget* TabWidget() const { return tabs_; }

    // Sheets in page order, after any non-windowed control.
    void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    // The sheet changed its caption.
    void UpdateTab(TTabSheet* page);

    std::function<void()> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    QTabWidget* tabs_;
    bool settingPage_ = false;
};
