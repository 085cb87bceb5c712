#pragma once

#include "TWinControl.h"

class TPageControl;

// One page of a page control; its caption is the tab's text.
class TTabSheet : public TWinControl {
    Q_OBJECT
    V_DECLARE_CLASS(TTabSheet)
public:
    explicit TTabSheet(TComponent* owner = nullptr);

    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* pageControl);
    int PageIndex() const;
    void SetPageIndex(int index);
    bool IsBoundsStored() const override { return false; }

protected:
    void CaptionChanged() override;
};
