/*
 * Manages a stack of sheets with a strip of tabs, and shows one sheet at a time. The order of
 * pages_ and the order of the tabs must stay the same, since an index from one is used in the
 * other; inserting, removing and moving a page change both. Code and user both reach ShowPage(),
 * but only the user's way goes on to OnChange. Sheets join and leave through their parent, by
 * InsertControl() and RemoveControl(), and the TTabSheet methods at the end pass their work to the
 * page control they sit on.
 */
#include "TPageControl.h"

#include "TControlProps.h"
#include "TTabSheet.h"

#include "TTabStrip.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

const TClassInfo& TPageControl::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TPageControl", &TWinControl::StaticClass(),
                     [](TComponent* owner) { return new TPageControl(owner); });
        c.Ref<TPageControl, TTabSheet>("ActivePage", &TTabSheet::StaticClass(),
                                       &TPageControl::ActivePage, &TPageControl::SetActivePage);
        TControlProps::Align(c);
        TControlProps::Font(c);
        TControlProps::ParentFont(c);
        TControlProps::PopupMenu(c);
        TControlProps::ShowHint(c);
        TControlProps::TabOrder(c);
        TControlProps::Visible(c);
        c.Method("OnChange", "TNotifyEvent", "procedure(Sender: TObject)");
        return c;
    }();
    return info;
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
    strip_ = new TTabStrip(this);
    strip_->OnSelect = [this](int index) { UserSelect(index); };
    SetBounds(0, 0, 289, 193);
}

int TPageControl::PageCount() const { return int(pages_.size()); }

// An index out of range gives nullptr, so SetActivePageIndex(-1) leaves no page shown.
TTabSheet* TPageControl::Pages(int index) const {
    return index >= 0 && index < PageCount() ? pages_[size_t(index)] : nullptr;
}

int TPageControl::IndexOfPage(const TTabSheet* page) const {
    // The last page is asked for most (a page just added, pages going last to first).
    if (!pages_.empty() && pages_.back() == page) return PageCount() - 1;
    auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : int(it - pages_.begin());
}

TTabSheet* TPageControl::ActivePage() const { return active_; }

void TPageControl::SetActivePage(TTabSheet* page) {
    // A sheet that is not on this control is ignored; nullptr is accepted and means no active
    // page.
    if (page && IndexOfPage(page) < 0) return;
    ShowPage(page);
}

int TPageControl::ActivePageIndex() const { return active_ ? IndexOfPage(active_) : -1; }

void TPageControl::SetActivePageIndex(int index) { SetActivePage(Pages(index)); }

void TPageControl::ShowPage(TTabSheet* page) {
    TTabSheet* old = active_;
    active_ = page;
    strip_->SetCurrentIndex(page ? IndexOfPage(page) : -1);
    // The strip was updated before this return, so its current tab is right even when the page
    // stays the same.
    if (page == old) return;
    // Focus inside the page that goes moves to the page that comes.
    const QWidget* focus = QApplication::focusWidget();
    // Must be found out before the old page is hidden, because Qt takes the focus away from a
    // hidden widget.
    const bool focusWasOnOld = old && focus && old->isAncestorOf(focus);
    if (page) {
        page->raise();
        // A sheet whose Visible property is off stays hidden even as the active page. Calling
        // QWidget's version by name goes past any override of setVisible().
        if (page->Visible()) page->QWidget::setVisible(true);
        // It takes the client area in the next layout pass, as with Qt's stack of pages: a page
        // made active and left again by code in one go (a file naming its active page, printing
        // every sheet) keeps its size, and so do the bounds of the controls aligned in it.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    if (old) old->QWidget::setVisible(false);
    if (focusWasOnOld && page) {
        // focusWidget() gives the child that last had the focus within this page; if there is
        // none, the page itself takes it.
        if (QWidget* inside = page->focusWidget())
            inside->setFocus();
        else
            page->setFocus();
    }
}

void TPageControl::UserSelect(int index) {
    ShowPage(Pages(index));
    // The only place that runs OnChange, after the new page is active, so a handler reading
    // ActivePage() sees the new one.
    if (!IsDestroying() && OnChange) RunHandler(OnChange);
}

void TPageControl::MovePage(TTabSheet* page, int index) {
    const int from = IndexOfPage(page);
    if (from < 0) return;
    // The page was found above, so there is at least one and the clamp range is valid.
    const int to = std::clamp(index, 0, PageCount() - 1);
    if (from == to) return;
    pages_.erase(pages_.begin() + from);
    // The index is the page's final position: moving A from 0 to 2 in A B C D first leaves B C D,
    // then gives B C A D. active_ is a pointer and needs no change.
    pages_.insert(pages_.begin() + to, page);
    strip_->MoveTab(from, to);
}

// Works in three passes: controls without a window, sheets, then the other windowed controls. The
// sheets come from pages_ because MovePage() reorders only that list, not ControlList(). Controls
// with an owner other than root are left out.
void TPageControl::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
    for (TControl* c : ControlList())
        if (!c->IsWindowed() && c->Owner() == root) children.push_back(c);
    for (TTabSheet* page : pages_)
        if (page->Owner() == root) children.push_back(page);
    for (TControl* c : ControlList())
        if (c->IsWindowed() && !dynamic_cast<TTabSheet*>(c) && c->Owner() == root)
            children.push_back(c);
}

// Controls that are not sheets always count as shown; of the sheets, only the active one does.
bool TPageControl::ShowsControl(const TControl* control) const {
    return !dynamic_cast<const TTabSheet*>(control) || control == active_;
}

void TPageControl::InsertControl(TControl* control) {
    auto* page = dynamic_cast<TTabSheet*>(control);
    if (!page) {
        TWinControl::InsertControl(control);
        RaiseWidget(control);
        return;
    }
    // The first page becomes the active one; the others wait hidden.
    pages_.push_back(page);
    const bool first = !active_;
    // Set before the base class inserts the control, so that ShowsControl() already answers true
    // for the first page.
    if (first) active_ = page;
    TWinControl::InsertControl(control);
    // Only the first page is sized here. A later one gets its place from LayoutChildren() once it
    // is active.
    if (first) page->QWidget::setGeometry(PageRect());
    // The page went to the end of pages_, so its tab goes to the end as well.
    strip_->InsertTab(PageCount() - 1, page->Caption());
    if (first) strip_->SetCurrentIndex(PageCount() - 1);
}

void TPageControl::RemoveControl(TControl* control) {
    if (auto* page = dynamic_cast<TTabSheet*>(control)) {
        if (const int index = IndexOfPage(page); index >= 0) {
            // Page and tab both go before the strip is asked for its current index, so that index
            // fits the shortened list.
            pages_.erase(pages_.begin() + index);
            strip_->RemoveTab(index);
            if (page == active_) {
                // The tab that took the place of the active one becomes active, as the user
                // sees it; pages freed with the page control leave nothing to show.
                active_ = nullptr;
                // With active_ cleared, ShowPage() has no old page and does not touch the sheet
                // being removed. When no page is left, Pages() returns nullptr and nothing is
                // shown.
                if (!FreeingChildren()) ShowPage(Pages(strip_->CurrentIndex()));
            }
        }
    }
    TWinControl::RemoveControl(control);
}

void TPageControl::UpdateTab(TTabSheet* page) {
    const int index = IndexOfPage(page);
    // Does nothing for a sheet that has no tab here.
    if (index >= 0) strip_->SetTabText(index, page->Caption());
}

QRect TPageControl::PageRect() const {
    const int top = strip_->sizeHint().height();
    // In a control 193 high with tabs 24 high, the page starts at 24 and is 169 high. A control
    // lower than its tabs gives a height of 0, not a negative one.
    return {0, top, width(), std::max(0, height() - top)};
}

void TPageControl::LayoutChildren() {
    strip_->setGeometry(0, 0, width(), strip_->sizeHint().height());
    // Hidden pages are left alone; each is laid out after it becomes active, by the event
    // ShowPage() posts.
    if (active_) active_->QWidget::setGeometry(PageRect());
}

bool TPageControl::event(QEvent* e) {
    // Another active page, or the tabs changed height (another font).
    if (e->type() == QEvent::LayoutRequest) LayoutChildren();
    return TWinControl::event(e);
}

void TPageControl::resizeEvent(QResizeEvent* e) {
    LayoutChildren();
    TWinControl::resizeEvent(e);
}

void TPageControl::keyPressEvent(QKeyEvent* e) {
    // Ctrl+Tab and Ctrl+Shift+Tab go round the tabs from anywhere in the pages.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && (e->modifiers() & Qt::ControlModifier) && PageCount() > 1) {
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier, so both mean
        // backwards.
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        const int step = back ? -1 : 1;
        // With no current tab the count starts from the first one.
        const int current = std::max(0, strip_->CurrentIndex());
        // Adding PageCount() keeps the sum from going negative: from tab 0 of 3, a step back gives
        // (0 - 1 + 3) % 3 = 2. Going through Select() makes the keys act like a click, OnChange
        // included.
        strip_->Select((current + step + PageCount()) % PageCount());
        return;
    }
    TWinControl::keyPressEvent(e);
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
}

// ---------------------------------------------------------------------------------------------

const TClassInfo& TTabSheet::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TTabSheet", &TWinControl::StaticClass(),
                     [](TComponent* owner) { return new TTabSheet(owner); });
        TControlProps::Caption(c);
        TControlProps::Font(c);
        TControlProps::ParentFont(c);
        TControlProps::PopupMenu(c);
        TControlProps::ShowHint(c);
        TControlProps::Visible(c);
        return c;
    }();
    return info;
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {}

// Gives nullptr when the sheet has no parent or its parent is another kind of control; the methods
// below rely on that.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

// The page control is simply the parent, so there is no second link to keep in step; nullptr takes
// the sheet off.
void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

int TTabSheet::PageIndex() const { return PageControl() ? PageControl()->IndexOfPage(this) : -1; }

void TTabSheet::SetPageIndex(int index) {
    // MovePage() clamps the index, so one past the end moves the sheet to the last position.
    if (PageControl()) PageControl()->MovePage(this, index);
}

void TTabSheet::CaptionChanged() {
    // The caption appears on the tab, so the strip has to be told; a sheet not yet on a page
    // control gets its text when its tab is inserted.
    if (PageControl()) PageControl()->UpdateTab(this);
}
