#pragma once

#include "TDiagramServices.h"
#include "TLineDropTarget.h"
#include "TSignalInput.h"
#include "TSignalNode.h"
#include "TWinControl.h"

#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class TPopupMenu;

enum THelpType { htKeyword, htContext };

// What every logic element shares, whatever its family: the signal node (state, output,
// consumers), its inputs, colours, the Design/Run mode, output and input points, the design-mode
// drag with grid snap, and the popup commands common to all families. The family bases
// (TLogicUnaryOp, TLogicBinaryOp, TLogicMultiOp, TLogicConnect) hold their inputs and state their
// differences through the virtuals below.
//
// Each element is a windowed control on a sheet's panel; the lines feeding its inputs and fed by
// its output are TLogicLines of that sheet's polyline host.
class TLogicElement : public TWinControl, public TSignalNode, public TLineDropTarget {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicElement)
public:
    static constexpr int kGridSize = 5;
    // How far a line end moves aside when it is detached from an element.
    static constexpr int kDetachOffset = 10;
    // The second vertex of a new output line, from the output point.
    static constexpr QPoint kNewLineOffset{30, 30};

    explicit TLogicElement(TComponent* owner = nullptr);
    ~TLogicElement() override;

    // Inputs, in order.
    virtual int InputCount() const = 0;
    // Writable only through a writable element.
    TSignalInput& Input(int index) { return InputAt(index); }
    const TSignalInput& Input(int index) const {
        return const_cast<TLogicElement*>(this)->InputAt(index);
    }
    // The component bound to an input (a logic line; a sending connector for a receiving one).
    TComponent* InputSource(int index) const;
    // The input source writer: unbinds the old source (its end moved aside and selected, the
    // input receiving False), stores the new one and binds it (it re-delivers its value, and the
    // line ends are attached to the input points).
    void SetInputSource(int index, TComponent* source);

    TColor OutputColor() const {
        SettleLook();
        return outputColor_;
    }
    TColor BodyColor() const {
        SettleLook();
        return bodyColor_;
    }

    TLogicMode LogicMode() const { return logicMode_; }
    void SetLogicMode(TLogicMode mode);

    // Geometry, in the coordinates of the parent panel.
    virtual QPoint OutputPoint() const;
    virtual QPoint InputPoint(int index) const = 0;
    virtual QRect GetDragBounds() const { return BoundsRect(); }
    // Calls every consumer's position handler with (0, output point).
    void BroadcastOutputPosition();
    // Moves the last vertex of every bound input line onto its input point.
    void AttachInputLines();

    // Design-mode dragging.
    bool DragFrame() const { return dragFrame_; }
    QPoint DragStart() const { return dragStart_; }
    QRect DragBounds() const { return dragBounds_; }
    QRect DragLimit() const { return dragLimit_; }
    int GridSize() const { return kGridSize; }
    bool SnapOn() const { return snapOn_; }
    // Turning snapping on snaps Left and Top at once.
    void SetSnapOn(bool on);
    int Snap(int v) const;

    THelpType HelpType() const { return helpType_; }
    void SetHelpType(THelpType v) { helpType_ = v; }
    const QString& HelpKeyword() const { return helpKeyword_; }
    void SetHelpKeyword(const QString& v) { helpKeyword_ = v; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int v) { helpContext_ = v; }

    // Popup commands shared by the families; index is the input (0 for one-input elements).
    void AddOutputLogicLineClick();
    void DeleteLogicElementClick();
    void DisconnectInputClick(int index = 0);
    void InvertOutputClick();
    void InvertInputClick(int index = 0);
    void ChangeHintClick();

    // The element's popup menu, built on first use from the items the class declared.
    TPopupMenu* Menu();

    // A wire end dragged over an element is accepted; each kind says what a drop binds.
    bool LineDragOver(const TLogicLineDragObject& source, int x, int y) override;
    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

    void Loaded() override;
    // Asks for a paint once until the paint comes.
    void RequestRepaint() override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    // The input of that index: where each family keeps its inputs.
    virtual TSignalInput& InputAt(int index) = 0;
    // Called after LogicMode changed. The base enables the Design-only popup items.
    virtual void ModeChanged();
    // Family differences.
    // Shown on every position broadcast (the status-bar text of the gates); nothing by default.
    virtual void ShowOutputPosition(const QPoint& point) {}
    // Unbinding the inputs while the element goes away; the base ignores every failure.
    virtual void UnbindInputsOnDestroy();
    // The body colours by state (step "colours" of the state setter).
    virtual void SetStateColors(bool state);

    // One row of a family's popup table: the caption, the command, and whether the item is
    // enabled only in Design mode.
    struct TPopupEntry {
        QString caption;
        std::function<void()> command;
        bool designOnly = false;
    };
    // Declares the family's popup items from its table, in menu order; each family's constructor
    // states its whole menu in one call:
    //   DeclarePopup({InvertOutputItem(), AddOutputLineItem(), DeleteElementItem()});
    void DeclarePopup(const std::vector<TPopupEntry>& table);
    // The rows the families share.
    TPopupEntry InvertInputItem(const QString& caption = "Invert Input", int index = 0);
    TPopupEntry DisconnectInputItem(const QString& caption = "Disconnect Input", int index = 0);
    TPopupEntry InvertOutputItem();
    TPopupEntry ChangeHintItem(const QString& caption = "Change hint");
    TPopupEntry AddOutputLineItem();
    // A family whose delete does more passes its own command.
    TPopupEntry DeleteElementItem(std::function<void()> command = {});
    QAction* PopupItem(int index);

    // Painting: the background, then Paint. The base Paint outlines the bounds while dragging.
    virtual void Paint(QPainter& canvas);
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    void Destroying() override;
    void Notification(TComponent* component, TOperation operation) override;

    void OutputChanged() override;
    void StateSettled() override;
    void ConsumerAdded(TOutputEvent& item) override;
    void InputUnbound(TSignalInput& input, ISignalSource* oldSource) override;
    void InputBound(TSignalInput& input) override;

private:
    struct TPopupItemDecl {
        std::function<void()> command;
        int caption; // shared by every element declaring it
        bool designOnly;
    };
    void EnableDesignItems();
    void RunPopupCommand(const std::function<void()>& command);

    TColor outputColor_ = clRed;
    TColor bodyColor_ = clRed;
    TLogicMode logicMode_ = lmDesign;
    bool snapOn_ = true;
    bool dragFrame_ = false;
    QPoint dragStart_;
    QRect dragBounds_;
    QRect dragLimit_;
    THelpType helpType_ = htContext;
    QString helpKeyword_;
    int helpContext_ = 0;

    std::vector<TPopupItemDecl> popupItems_;
    std::unique_ptr<TPopupMenu, TComponentDeleter> popup_;
    bool inPopupCommand_ = false;
    bool paintPending_ = false;
};
