#pragma once

#include "TCollection.h"

#include <QPoint>

class TPolyPoints;
class TPolyLine;

// One vertex of a polyline, in the host's client coordinates. The setters snap to the host's
// grid and clamp at 0, except while the line is being read from a file.
class TPolyPoint : public TCollectionItem {
    V_DECLARE_CLASS(TPolyPoint)
public:
    explicit TPolyPoint(TCollection* collection) : TCollectionItem(collection) {}

    int X() const { return x_; }
    void SetX(int v);
    int Y() const { return y_; }
    void SetY(int v);
    // True when the vertex's handle was under the last press; never stored.
    bool Selected() const { return selected_; }
    void SetSelected(bool v) { selected_ = v; }
    QPoint Pos() const { return {x_, y_}; }

    // Copies X, Y (through the setters) and Selected.
    void Assign(const TPolyPoint& source);
    // Stores a position as given, neither snapped nor clamped (a file's values).
    void StorePosition(int x, int y);

    TPolyPoints* Points() const;
    TPolyLine* Line() const;

private:
    int Adjusted(int v) const;
    void Store(int& field, int v);

    int x_ = 0;
    int y_ = 0;
    bool selected_ = false;
};
