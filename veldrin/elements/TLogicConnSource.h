#pragma once

#include "TLogicConnector.h"

// The sending connector: takes its value from the one line whose end is dropped on it and feeds
// every receiving connector bound to it, on any sheet, by direct calls. Its consumers are
// receiving connectors, ordered by their Priority.
class TLogicConnSource : public TLogicConnector {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicConnSource)
public:
    explicit TLogicConnSource(TComponent* owner = nullptr);

    // Only a line's end is taken; it replaces the line bound before.
    bool LineDragOver(const TLogicLineDragObject& source, int x, int y) override;
    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;
};
