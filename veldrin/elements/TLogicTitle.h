/*
 * Declares a draggable title label that also carries a counter and a version text, both published
 * as properties and neither changed by the label's own mouse or menu handling.
 */
#pragma once

#include "TLabel.h"

class TPopupMenu;

// The diagram's title on the first sheet; its Count names every new object of the diagram.
class TLogicTitle : public TLabel {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicTitle)
public:
    explicit TLogicTitle(TComponent* owner = nullptr);

    int Count() const { return count_; }
    void SetCount(int v) { count_ = v; }
    const QString& Version() const { return version_; }
    void SetVersion(const QString& v) { version_ = v; }
    TPopupMenu* TitleMenu() const { return menu_; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void ChangeDescription();

private:
    void FollowPointer(int x, int y);
    int count_ = 0;
    QString version_;
    // Pointer position within the title at the left press; FollowPointer measures from it and
    // leaves it unchanged.
    QPoint grab_;
    // Created in the constructor with the title as its owner.
    TPopupMenu* menu_;
};
