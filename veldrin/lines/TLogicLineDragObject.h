#pragma once

class TLogicLine;

// What a connect-drag carries: the line whose end is dragged, and which end.
class TLogicLineDragObject {
public:
    TLogicLineDragObject(TLogicLine* line, bool fromStart) : line_(line), fromStart_(fromStart) {}

    TLogicLine* Line() const { return line_; }
    // True when the drag began at the line's first vertex.
    bool FromStart() const { return fromStart_; }

private:
    TLogicLine* line_;
    bool fromStart_;
};
