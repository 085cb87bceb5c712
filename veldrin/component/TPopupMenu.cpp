/*
 * Wraps a QMenu as a component. Items become QActions whose triggered signal runs the callback
 * given to AddItem, and Popup shows the menu either through the replaceable PopupExec or through
 * QMenu itself. The control it was opened for is only observed, and is forgotten when its removal
 * is notified.
 */
#include "TPopupMenu.h"

#include "TControl.h"
#include "TDiagramServices.h"

const TClassInfo& TPopupMenu::StaticClass() {
    static const TClassInfo info("TPopupMenu", &TComponent::StaticClass(),
                                 [](TComponent* owner) { return new TPopupMenu(owner); });
    return info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), menu_(std::make_unique<QMenu>()) {}

TPopupMenu::~TPopupMenu() = default;

QAction* TPopupMenu::AddItem(const QString& caption, std::function<void()> onClick) {
    QAction* action = menu_->addAction(caption);
    // An empty callback is not connected, since calling an empty std::function throws.
    if (onClick) QObject::connect(action, &QAction::triggered, action, [fn = std::move(onClick)] { fn(); });
    return action;
}

QAction* TPopupMenu::AddSeparator() { return menu_->addSeparator(); }

// Separators count as items here and in ItemCount; an index out of range gives nullptr.
QAction* TPopupMenu::Items(int index) const { return menu_->actions().value(index); }

int TPopupMenu::ItemCount() const { return int(menu_->actions().size()); }

void TPopupMenu::Popup(const QPoint& screenPos) {
    if (OnPopup) OnPopup();
    if (const auto& exec = DiagramServices().PopupExec) {
        // QMenu::exec triggers the chosen action itself, so this branch has to do it.
        if (QAction* chosen = exec(this, screenPos); chosen && chosen->isEnabled())
            chosen->trigger();
        return;
    }
    menu_->exec(screenPos);
}

void TPopupMenu::SetPopupComponent(TControl* control) {
    FreeNotification(control);
    popupComponent_ = control;
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}
