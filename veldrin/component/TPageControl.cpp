#include "TPageControl.h"

#include "TControlProps.h"
#include "TTabSheet.h"

#include <QTabBar>
#include <QTabWidget>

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
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (settingPage_ || IsDestroying()) return;
        if (OnChange) RunHandler(OnChange);
    });
    SetBounds(0, 0, 289, 193);
}

int TPageControl::PageCount() const { return tabs_->count(); }

TTabSheet* TPageControl::Pages(int index) const {
    return dynamic_cast<TTabSheet*>(tabs_->widget(index));
}

int TPageControl::IndexOfPage(const TTabSheet* page) const {
    return tabs_->indexOf(const_cast<TTabSheet*>(page));
}

TTabSheet* TPageControl::ActivePage() const {
    return dynamic_cast<TTabSheet*>(tabs_->currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page && IndexOfPage(page) < 0) return;
    settingPage_ = true;
    if (page) tabs_->setCurrentWidget(page);
    else tabs_->setCurrentIndex(-1);
    settingPage_ = false;
}

int TPageControl::ActivePageIndex() const { return tabs_->currentIndex(); }

void TPageControl::SetActivePageIndex(int index) { SetActivePage(Pages(index)); }

void TPageControl::MovePage(TTabSheet* page, int index) {
    const int from = IndexOfPage(page);
    if (from < 0) return;
    settingPage_ = true;
    tabs_->tabBar()->moveTab(from, std::clamp(index, 0, tabs_->count() - 1));
    settingPage_ = false;
}

void TPageControl::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
    for (TControl* c : ControlList())
        if (!c->IsWindowed() && c->Owner() == root) children.push_back(c);
    for (int i = 0; i < PageCount(); ++i)
        if (Pages(i)->Owner() == root) children.push_back(Pages(i));
    for (TControl* c : ControlList())
        if (c->IsWindowed() && !dynamic_cast<TTabSheet*>(c) && c->Owner() == root)
            children.push_back(c);
}

void TPageControl::InsertControl(TControl* control) {
    auto* page = dynamic_cast<TTabSheet*>(control);
    if (!page) {
        TWinControl::InsertControl(control);
        RaiseWidget(control);
        return;
    }
    TWinControl::InsertControl(control);
    settingPage_ = true;
    tabs_->addTab(page, page->Caption());
    settingPage_ = false;
    if (page->Visible()) page->QWidget::show(); // the tabs hid it; its own Visible still holds
}

void TPageControl::RemoveControl(TControl* control) {
    // Pages freed with the page control stay in the tabs, which go with it.
    if (auto* page = dynamic_cast<TTabSheet*>(control); page && !FreeingChildren()) {
        // Pages usually go last to first: the last tab is tried before a search.
        int index = tabs_->count() - 1;
        if (index < 0 || tabs_->widget(index) != page) index = tabs_->indexOf(page);
        if (index >= 0) {
            settingPage_ = true;
            tabs_->removeTab(index);
            settingPage_ = false;
        }
    }
    TWinControl::RemoveControl(control);
}

void TPageControl::UpdateTab(TTabSheet* page) {
    const int index = IndexOfPage(page);
    if (index >= 0) tabs_->setTabText(index, QString(page->Caption()).replace("&", "&&"));
}

void TPageControl::resizeEvent(QResizeEvent* e) {
    tabs_->setGeometry(rect());
    TWinControl::resizeEvent(e);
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

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

int TTabSheet::PageIndex() const { return PageControl() ? PageControl()->IndexOfPage(this) : -1; }

void TTabSheet::SetPageIndex(int index) {
    if (PageControl()) PageControl()->MovePage(this, index);
}

void TTabSheet::CaptionChanged() {
    if (PageControl()) PageControl()->UpdateTab(this);
}
