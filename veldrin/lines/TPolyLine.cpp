/*
 * Edits and draws a wire's vertex list and hands changes on to its host. A press hit-tests the
 * segments and, when one is hit, the vertices; the outcome picks a move mode, and later moves
 * shift the vertices of that mode until EndMove. Edits write through the vertex setters, which
 * snap and clamp, and an update bracket turns the several writes of one edit into a single repaint
 * request. Positions that arrive while the host is loading are stored untouched instead.
 */
#include "TPolyLine.h"

#include "Geometry.h"
#include "Grid.h"
#include "TgcMultiPolyline.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

const TClassInfo& TPolyLine::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TPolyLine", &TComponent::StaticClass(),
                     [](TComponent* owner) { return new TPolyLine(owner); });
        c.Ref<TPolyLine, TgcMultiPolyline>("Host", &TgcMultiPolyline::StaticClass(),
                                           &TPolyLine::Host, &TPolyLine::SetHost);
        c.Object<TPolyLine>("PolyPoints", &TPolyPoints::StaticClass(), &TPolyLine::PolyPoints,
                            TPropKind::Collection);
        return c;
    }();
    return info;
}

TPolyLine::TPolyLine(TComponent* owner)
    : TComponent(owner), points_(std::make_unique<TPolyPoints>(this)) {}

TPolyLine::~TPolyLine() {
    // Reached without Free() only for a line nobody else has seen; leave the host clean anyway.
    if (host_) host_->RemoveLine(this);
    host_ = nullptr;
}

void TPolyLine::Destroying() {
    TComponent::Destroying();
    SetHost(nullptr);
}

void TPolyLine::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The host is already going, so the pointer is dropped without calling RemoveLine on it.
    if (operation == opRemove && component == host_) host_ = nullptr;
}

void TPolyLine::Loaded() {
    // Vertex changes ask for no repaint while the line is being read, so one is asked for here.
    TComponent::Loaded();
    Repaint();
}

TComponent* TPolyLine::GetParentComponent() const {
    return host_;
}

void TPolyLine::Repaint() const {
    if (host_) host_->RepaintLines();
}

int TPolyLine::Snap(int v) const {
    return host_ ? host_->Snap(v) : SnapToGrid(v);
}

void TPolyLine::SetHost(TgcMultiPolyline* host) {
    if (host == host_) return;
    // No link is needed with the host: a host frees its lines before it goes.
    TgcMultiPolyline* previous = host_;
    // The field changes before either host is called, so Host() already gives the new one during
    // RemoveLine and AddLine, and a nested SetHost with the same host returns at once.
    host_ = host;
    if (previous) previous->RemoveLine(this);
    if (host_) host_->AddLine(this);
}

void TPolyLine::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    Repaint();
}

void TPolyLine::SetPenStyle(TPenStyle v) {
    if (v == penStyle_) return;
    penStyle_ = v;
    Repaint();
}

void TPolyLine::SetSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    Repaint();
}

void TPolyLine::SetPolyPoints(const TPolyPoints* points) {
    // Null leaves the present vertices in place.
    if (points) points_->Assign(*points);
}

void TPolyLine::SetPoints(const std::vector<QPoint>& points) {
    SetSelected(false);
    TPolyPointsUpdate bracket(*points_);
    points_->Clear();
    for (const QPoint& p : points) {
        TPolyPoint* vertex = points_->AddPoint();
        vertex->SetX(p.x());
        vertex->SetY(p.y());
        vertex->SetSelected(false);
    }
}

bool TPolyLine::InsertPoint(int after, int x, int y, bool selected) {
    // The index must name an existing vertex, so nothing can go in before the first one, while the
    // last index appends. A press on segment 1 passes 1: the new vertex becomes 2 and the old
    // vertex 2 becomes 3.
    if (after < 0 || after >= PointCount()) return false;
    TPolyPointsUpdate bracket(*points_);
    TPolyPoint* vertex = points_->InsertPoint(after + 1);
    vertex->SetX(x);
    vertex->SetY(y);
    vertex->SetSelected(selected);
    return true;
}

bool TPolyLine::DeletePoint(int index) {
    // Editing never leaves a line with fewer than two vertices.
    if (index < 0 || index >= PointCount() || PointCount() < 3) return false;
    points_->Delete(index);
    Repaint();
    return true;
}

void TPolyLine::DeleteSelectedPoint() {
    // Removes the selected vertex with the lowest index and stops, since the indexes after it have
    // shifted. DeletePoint may still refuse, and then nothing changes.
    for (int i = 0; i < PointCount(); ++i)
        if (Point(i)->Selected()) {
            DeletePoint(i);
            return;
        }
}

TPolyPoint* TPolyLine::PointAt(int index) const {
    // With no vertices, -1 stays -1 and gives nullptr.
    if (index == -1) index = PointCount() - 1;
    return index >= 0 && index < PointCount() ? Point(index) : nullptr;
}

void TPolyLine::MovePointTo(int index, int x, int y) {
    // Turns parent coordinates into the host's own: with the host's Left at 100, x = 130 becomes
    // 30. While the host loads, the values are taken as they come.
    if (host_ && !host_->IsLoading()) {
        x -= host_->Left();
        y -= host_->Top();
    }
    PlacePoint(PointAt(index), x, y);
}

TPolyPoint* TPolyLine::MovePointBy(int index, int dx, int dy) {
    TPolyPoint* vertex = PointAt(index);
    if (vertex) PlacePoint(vertex, vertex->X() + dx, vertex->Y() + dy);
    return vertex;
}

void TPolyLine::PlacePoint(TPolyPoint* vertex, int x, int y) {
    if (!vertex) return;
    // While the host is read from a file, positions stay exactly as given.
    if (host_ && host_->IsLoading()) {
        vertex->StorePosition(x, y);
        return;
    }
    TPolyPointsUpdate bracket(*points_);
    vertex->SetX(x);
    vertex->SetY(y);
}

int TPolyLine::Tolerance() const {
    // Rounded up so the reach never falls below kTolerance pixels: at scale 0.5 it is 8 units, at
    // 0.3 it is 14. Zooming in keeps 4.
    const double scale = host_ ? host_->ViewScale() : 1.0;
    return scale < 1.0 ? int(std::ceil(kTolerance / scale)) : kTolerance;
}

int TPolyLine::HitTestSegments(int x, int y) {
    // The first segment near the point wins, and the line's selection follows the result, so a
    // miss also deselects it. With fewer than two vertices there is nothing to hit.
    hitSegment_ = -1;
    const int tolerance = Tolerance();
    for (int i = 0; i + 1 < PointCount(); ++i) {
        const TPolyPoint* a = Point(i);
        const TPolyPoint* b = Point(i + 1);
        if (PointNearSegment(tolerance, a->X(), a->Y(), b->X(), b->Y(), x, y)) {
            hitSegment_ = i;
            break;
        }
    }
    SetSelected(hitSegment_ != -1);
    return hitSegment_;
}

int TPolyLine::HitTestPoints(int x, int y) {
    int hit = -1;
    const int tolerance = Tolerance();
    for (int i = 0; i < PointCount(); ++i) {
        TPolyPoint* vertex = Point(i);
        const bool inHandle =
            std::abs(x - vertex->X()) <= tolerance && std::abs(y - vertex->Y()) <= tolerance;
        // Each vertex is set, not just the one hit, which clears the marks of the previous press.
        // Coincident vertices are all selected, and the highest index is returned.
        vertex->SetSelected(inHandle);
        if (inHandle) hit = i;
    }
    return hit;
}

int TPolyLine::LastSelectedPoint() const {
    for (int i = PointCount() - 1; i >= 0; --i)
        if (Point(i)->Selected()) return i;
    return -1;
}

void TPolyLine::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const bool ctrl = shift & ssCtrl;
    // A miss leaves moveMode_ as it was, but the line is then deselected, so MouseMoveLine ignores
    // the moves that follow.
    if (HitTestSegments(x, y) != -1) {
        const int vertex = HitTestPoints(x, y);
        if (vertex == -1) {
            if (button == mbRight && ctrl)
                InsertPoint(hitSegment_, x, y, true);
            else
                moveMode_ = (shift & ssShift) ? mmLine : mmSegment;
        } else if (button == mbLeft) {
            // Ctrl on an end vertex connects that end; coincident vertices count by the higher.
            const int end = LastSelectedPoint();
            if (ctrl && (end == 0 || end == PointCount() - 1)) {
                // Set before the drag begins, so the host can read DragFromEnd() inside
                // BeginConnectDrag.
                dragFromEnd_ = end != 0;
                if (host_) host_->BeginConnectDrag(button, x, y);
            } else {
                moveMode_ = mmPoints;
            }
        } else if (button == mbRight && ctrl) {
            DeleteSelectedPoint();
        }
    }
    lastX_ = Snap(x);
    lastY_ = Snap(y);
}

void TPolyLine::MouseMoveLine(TShiftState shift, int x, int y) {
    if (!selected_ || !(shift & ssLeft)) return;
    // The differences run from the new position back to the last one, which is why ShiftPoints
    // subtracts them: from 40 to 50 gives -10, and a vertex at 60 goes to 70.
    const int dx = lastX_ - x, dy = lastY_ - y;
    std::vector<int> moved;
    switch (moveMode_) {
    case mmPoints:
        for (int i = 0; i < PointCount(); ++i)
            if (Point(i)->Selected()) moved.push_back(i);
        break;
    case mmSegment:
        // The vertex count can have changed since the segment was hit, so its far end is checked
        // again.
        if (hitSegment_ >= 0 && hitSegment_ + 1 < PointCount())
            moved = {hitSegment_, hitSegment_ + 1};
        break;
    case mmLine:
        for (int i = 0; i < PointCount(); ++i)
            moved.push_back(i);
        break;
    case mmNone:
        break;
    }
    ShiftPoints(moved, dx, dy);
    // Keeping the snapped position, not the raw one, leaves the travel lost to snapping in the
    // next difference, so slow drags still advance.
    lastX_ = Snap(x);
    lastY_ = Snap(y);
}

void TPolyLine::ShiftPoints(const std::vector<int>& indexes, int dx, int dy) {
    if (indexes.empty()) return;
    TPolyPointsUpdate bracket(*points_);
    for (int i : indexes) {
        TPolyPoint* vertex = Point(i);
        vertex->SetX(vertex->X() - dx);
        vertex->SetY(vertex->Y() - dy);
    }
}

void TPolyLine::Draw(QPainter& canvas) const {
    const QPen saved = canvas.pen();
    // Reads color_ directly, without SettleColors, so a derived class whose colour follows a state
    // must settle it before calling this.
    QPen pen(ColorToQColor(selected_ ? clRed : color_), penWidth_, PenStyleToQt(penStyle_));
    canvas.setPen(pen);
    QPolygon polygon;
    for (int i = 0; i < PointCount(); ++i)
        polygon << Point(i)->Pos();
    canvas.drawPolyline(polygon);
    if (selected_) {
        // Handles: 8 x 8 squares, the right and bottom edges of (X +- 4, Y +- 4) left out.
        pen.setStyle(Qt::SolidLine);
        canvas.setPen(pen);
        // The outline of a one-unit pen adds one to the rectangle's size, so a width of 7 covers
        // 8.
        for (const QPoint& p : polygon)
            canvas.drawRect(QRect(p.x() - kTolerance, p.y() - kTolerance, 2 * kTolerance - 1,
                                  2 * kTolerance - 1));
    }
    canvas.setPen(saved);
}

Qt::PenStyle PenStyleToQt(TPenStyle style) {
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    // Qt has no inside-frame style, so it is drawn solid.
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}
