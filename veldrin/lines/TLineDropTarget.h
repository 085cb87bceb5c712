#pragma once

class TLogicLineDragObject;

// A control that takes dropped wire ends (the logic elements). While a wire end is dragged, the
// polyline host asks the control under the pointer through this interface; x and y are in that
// control's client coordinates.
class TLineDropTarget {
public:
    virtual ~TLineDropTarget() = default;
    // Whether the wire end may be dropped here.
    virtual bool LineDragOver(const TLogicLineDragObject& source, int x, int y) = 0;
    // The wire end was dropped here: bind it by this control's rules.
    virtual void LineDragDrop(const TLogicLineDragObject& source, int x, int y) = 0;
};
