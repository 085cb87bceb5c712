#pragma once

#include "TComponent.h"

#include <QMenu>
#include <QPoint>
#include <functional>
#include <memory>

class TControl;

// A context menu component. Items are QActions; Popup() shows it at a screen point and runs the
// chosen item. Tests replace the way the menu is shown (TDiagramServices::PopupExec) so nothing
// blocks.
class TPopupMenu : public TComponent {
    V_DECLARE_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* owner = nullptr);
    ~TPopupMenu() override;

    QMenu* Menu() const { return menu_.get(); }
    QAction* AddItem(const QString& caption, std::function<void()> onClick = {});
    QAction* AddSeparator();
    QAction* Items(int index) const;
    int ItemCount() const;

    // The control the menu was last opened for.
    TControl* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TControl* control);

    // Runs OnPopup, then shows the menu; the chosen item's command runs before this returns.
    void Popup(const QPoint& screenPos);

    std::function<void()> OnPopup;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<QMenu> menu_;
    TControl* popupComponent_ = nullptr;
};
