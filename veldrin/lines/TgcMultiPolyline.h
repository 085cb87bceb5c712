#pragma once

#include "TLogicLineDragObject.h"
#include "TPopupMenu.h"
#include "TGraphicControl.h"
#include "TWinControl.h"

#include <QCursor>
#include <QPoint>
#include <memory>
#include <unordered_set>
#include <vector>

class QPainter;
class TLineDropTarget;
class TLogicLine;
class TPolyLine;

// Where the host stands with a connect-drag of a wire end.
enum TConnectDragState {
    cdNone,     // no drag
    cdPending,  // a press asked for one; it starts once the pointer has moved kDragThreshold
    cdDragging, // the wire end follows the pointer; the release drops it
};

// The polyline host of a sheet: a non-windowed control filling the sheet's panel, under every
// element, that draws all wires of the sheet and gives them the mouse. It tracks connect-drags of
// wire ends itself and asks the control under the pointer (a TLineDropTarget) for the drop.
class TgcMultiPolyline : public TGraphicControl {
    V_DECLARE_CLASS(TgcMultiPolyline)
public:
    // The popup items, by position.
    enum TPopupItem {
        piAddPoint,
        piDeletePoint,
        piInvertOutput,
        piSetOutputPriority,
        piDisconnectInput,
        piDeleteLogicElement,
    };
    static constexpr int kDragThreshold = 4;

    explicit TgcMultiPolyline(TComponent* owner = nullptr);
    ~TgcMultiPolyline() override;

    bool SnapOn() const { return snapOn_; }
    int GridSize() const { return gridSize_; }
    bool DesignMode() const { return designMode_; }
    void SetDesignMode(bool on);
    const std::vector<TPolyLine*>& Lines() const { return lines_; }
    // The popup menu of the lines, made when first asked for: most sheets never open it.
    TPopupMenu* PopupItems();
    QAction* PopupItem(TPopupItem item) { return PopupItems()->Items(item); }
    int Unique() const { return unique_; }
    void SetUnique(int v) { unique_ = v; }

    int Snap(int v) const;
    // A new logic line through the points (host coordinates), owned by the host's owner, or
    // nullptr for fewer than two points. Callers give it its final name.
    TLogicLine* CreateLine(const std::vector<QPoint>& points);
    TPolyLine* SelectedLine() const;
    // Puts a hosted line just after previous in the order of Lines (first with none).
    void PlaceLineAfter(TPolyLine* line, const TPolyLine* previous);
    // The largest X and the largest Y over every vertex (at least 0, 0).
    QPoint MaxPointExtent() const;
    // A file stores the lines inside their host, in the order of Lines.
    void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

    // Asked by a line during a press of button; the release of that button ends the drag.
    void BeginConnectDrag(TMouseButton button, int x, int y);
    // The popup menu opens once the press has gone to every line, at most once per press; false
    // when another line of this press has already asked.
    bool RequestPopup(const QPoint& clientPos);

    TConnectDragState DragState() const { return dragState_; }
    const TLogicLineDragObject* DragObject() const { return dragObject_.get(); }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Paint(QPainter& canvas, const QRect& area) const;

    // Whether a paint of the lines is already asked for, or nothing shows the host.
    bool PaintWaits() const { return paintPending_ || !isVisible(); }

protected:
    void Destroying() override;
    void Notification(TComponent* component, TOperation operation) override;
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    friend class TPolyLine;
    // Asks once for a paint of the lines until the paint has come; a hidden host asks nothing,
    // as it is painted whole when it is shown. A change running through thousands of lines
    // then costs a flag test a line.
    void RepaintLines();
    void AddLine(TPolyLine* line);
    void RemoveLine(TPolyLine* line);
    bool Hosts(const TPolyLine* line) const;
    void FreeLines();

    void StartDrag();
    void DragTo(int x, int y);
    void Drop(int x, int y);
    void EndDrag();
    TLineDropTarget* DropTargetAt(int x, int y, QPoint& targetPos) const;

    void AddPointClick();
    void DeletePointClick();
    // Runs a popup command of the selected logic line.
    void ForSelectedLogicLine(void (TLogicLine::*command)());
    // The items that change a diagram are enabled in design mode only.
    void EnableDesignItems() const;

    bool snapOn_ = true;
    int gridSize_ = 5;
    bool designMode_ = true;
    std::vector<TPolyLine*> lines_;
    // The same lines as a set: whether a line is still hosted is asked once a line during every
    // mouse event, so it must not cost a search through thousands of lines.
    std::unordered_set<const TPolyLine*> hosted_;
    bool paintPending_ = false;
    std::unique_ptr<TPopupMenu, TComponentDeleter> popup_;
    int unique_ = 0;

    bool popupRequested_ = false;
    QPoint popupPos_;
    TConnectDragState dragState_ = cdNone;
    TMouseButton dragButton_ = mbLeft;
    QPoint dragOrigin_;
    std::unique_ptr<TLogicLineDragObject> dragObject_;
    QCursor savedCursor_;
};
