/*
 * Holds one vertex position, fits new coordinates to the grid and the zero edge, and reports each
 * store to the owning list, which decides whether to repaint.
 */
#include "TPolyPoint.h"

#include "Grid.h"
#include "TControl.h"
#include "TPolyLine.h"
#include "TPolyPoints.h"

const TClassInfo& TPolyPoint::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TPolyPoint", &TCollectionItem::StaticClass());
        const std::pair<int64_t, int64_t> range{-TControl::kMaxCoordinate, TControl::kMaxCoordinate};
        c.Int<TPolyPoint>("X", &TPolyPoint::X, &TPolyPoint::SetX).Range = range;
        c.Int<TPolyPoint>("Y", &TPolyPoint::Y, &TPolyPoint::SetY).Range = range;
        return c;
    }();
    return info;
}

TPolyPoints* TPolyPoint::Points() const {
    return static_cast<TPolyPoints*>(Collection());
}

TPolyLine* TPolyPoint::Line() const {
    return Points() ? Points()->Line() : nullptr;
}

void TPolyPoint::SetX(int v) {
    // The raw value is compared, so an off-grid value that snaps back to the present one is still
    // stored and reported.
    if (v != x_) Store(x_, Adjusted(v));
}

void TPolyPoint::SetY(int v) {
    if (v != y_) Store(y_, Adjusted(v));
}

int TPolyPoint::Adjusted(int v) const {
    const TPolyLine* line = Line();
    if (line && line->IsLoading()) return v;
    // Negative input ends at 0 without reaching the grid rule: -5 gives 0.
    if (v <= 0) return 0;
    return line ? line->Snap(v) : SnapToGrid(v);
}

void TPolyPoint::Store(int& field, int v) {
    field = v;
    if (Points()) Points()->Update();
}

void TPolyPoint::StorePosition(int x, int y) {
    // Both fields are written before the single report.
    x_ = x;
    y_ = y;
    if (Points()) Points()->Update();
}

void TPolyPoint::Assign(const TPolyPoint& source) {
    // Goes through the setters, so a copy takes on the grid of the line it lands in.
    SetX(source.X());
    SetY(source.Y());
    selected_ = source.Selected();
}
