#pragma once

#include "TCollection.h"
#include "TPolyPoint.h"

class TPolyLine;

// The vertex list of one polyline. Any change repaints the line's host once: at once, or at the
// end of the enclosing BeginUpdate/EndUpdate bracket.
class TPolyPoints : public TCollection {
    V_DECLARE_CLASS(TPolyPoints)
public:
    explicit TPolyPoints(TPolyLine* line);

    TPolyLine* Line() const { return line_; }
    TPolyPoint* Point(int index) const { return static_cast<TPolyPoint*>(Items(index)); }
    TPolyPoint* AddPoint() { return static_cast<TPolyPoint*>(Add()); }
    TPolyPoint* InsertPoint(int index) { return static_cast<TPolyPoint*>(Insert(index)); }

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    // A vertex changed: the host repaints, unless inside a bracket or while the line is read.
    void Update();

    // Replaces the vertices with copies of the source's.
    void Assign(const TPolyPoints& source);

private:
    TPolyLine* line_;
    int updateCount_ = 0;
};

// Holds a vertex list's update bracket for a scope.
class TPolyPointsUpdate {
public:
    explicit TPolyPointsUpdate(TPolyPoints& points) : points_(points) { points_.BeginUpdate(); }
    ~TPolyPointsUpdate() { points_.EndUpdate(); }
    TPolyPointsUpdate(const TPolyPointsUpdate&) = delete;
    TPolyPointsUpdate& operator=(const TPolyPointsUpdate&) = delete;

private:
    TPolyPoints& points_;
};
