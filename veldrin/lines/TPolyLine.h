#pragma once

#include "Colors.h"
#include "TComponent.h"
#include "TControl.h"
#include "TPolyPoints.h"

#include <QPoint>
#include <memory>
#include <vector>

class QPainter;
class TgcMultiPolyline;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// What a press chose to move with the following left-button moves; one mode at a time.
enum TMoveMode { mmNone, mmPoints, mmLine, mmSegment };

// A wire drawn by a polyline host: a plain component (no window of its own) with a vertex list.
// The host paints it, hit-tests it and hands it every press, move and release.
class TPolyLine : public TComponent {
    V_DECLARE_CLASS(TPolyLine)
public:
    static constexpr int kTolerance = 4;

    explicit TPolyLine(TComponent* owner = nullptr);
    ~TPolyLine() override;

    TMoveMode MoveMode() const { return moveMode_; }
    bool MovingPoints() const { return moveMode_ == mmPoints; }
    bool MovingLine() const { return moveMode_ == mmLine; }
    bool MovingSegment() const { return moveMode_ == mmSegment; }
    // How near a press must be to take hold of the line, in the sheet's units: kTolerance, and
    // on a sheet zoomed out as many units as kTolerance pixels span there.
    int Tolerance() const;
    bool DragFromEnd() const { return dragFromEnd_; }

    TgcMultiPolyline* Host() const { return host_; }
    void SetHost(TgcMultiPolyline* host);
    TColor Color() const {
        SettleColors();
        return color_;
    }
    void SetColor(TColor v);
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(TPenStyle v);
    int PenWidth() const { return penWidth_; }
    bool Selected() const { return selected_; }
    void SetSelected(bool v);
    int HitSegment() const { return hitSegment_; }
    TPolyPoints* PolyPoints() const { return points_.get(); }
    void SetPolyPoints(const TPolyPoints* points);
    int LastX() const { return lastX_; }
    int LastY() const { return lastY_; }

    int PointCount() const { return points_->Count(); }
    TPolyPoint* Point(int index) const { return points_->Point(index); }
    void SetPoints(const std::vector<QPoint>& points);
    bool InsertPoint(int after, int x, int y, bool selected);
    bool DeletePoint(int index);
    void DeleteSelectedPoint();
    // Moves vertex index (-1: the last) to (x, y) given in the coordinates of the host's parent.
    void MovePointTo(int index, int x, int y);
    // Moves vertex index (-1: the last) by (dx, dy); returns it, or nullptr for a bad index.
    TPolyPoint* MovePointBy(int index, int dx, int dy);

    int HitTestSegments(int x, int y);
    int HitTestPoints(int x, int y);
    int LastSelectedPoint() const;

    // Called by the host only.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMoveLine(TShiftState shift, int x, int y);
    void EndMove() { moveMode_ = mmNone; }
    virtual void Draw(QPainter& canvas) const;
    // Brings colours that follow a state up to date before they are read; nothing by default.
    virtual void SettleColors() const {}

    void Loaded() override;
    // A line is stored inside its host.
    TComponent* GetParentComponent() const;
    // The host's grid rule (the standard grid while the line has no host).
    int Snap(int v) const;

protected:
    void Destroying() override;
    void Notification(TComponent* component, TOperation operation) override;
    void Repaint() const;

private:
    TPolyPoint* PointAt(int index) const;
    void PlacePoint(TPolyPoint* vertex, int x, int y);
    void ShiftPoints(const std::vector<int>& indexes, int dx, int dy);

    TMoveMode moveMode_ = mmNone;
    bool dragFromEnd_ = false;
    TgcMultiPolyline* host_ = nullptr;
    TColor color_ = clBlack;
    TPenStyle penStyle_ = psDash;
    int penWidth_ = 1;
    bool selected_ = false;
    int hitSegment_ = 0;
    std::unique_ptr<TPolyPoints> points_;
    int lastX_ = 0;
    int lastY_ = 0;
};

Qt::PenStyle PenStyleToQt(TPenStyle style);
