#pragma once

#include "TLabel.h"

class TPopupMenu;

// A free text note on a sheet: a word-wrapped label that keeps its width and takes the height
// its text needs. It takes no part in the logic. In Design mode it is dragged with the left
// button; a right click opens its menu (edit the text, set the width, delete), in either mode,
// with deleting allowed only in Design mode.
class TLogicDescription : public TLabel {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicDescription)
public:
    static constexpr int kDeleteItem = 2;

    explicit TLogicDescription(TComponent* owner = nullptr);

    TPopupMenu* DescriptionMenu() const { return menu_; }

    // Menu commands.
    void EditDescriptionClick();
    void SetWidthClick();
    void DeleteDescriptionClick();

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    // The menu opens from the mouse-down handler only.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void FollowPointer(int x, int y);

    QPoint grab_;
    TPopupMenu* menu_;
    // Set while the menu is open: deleting then waits until the press that opened it is done.
};
