#pragma once

#include "TLogicUnaryOp.h"

// Turns each rising effective input into a pulse without duration: its consumers receive True
// and then False within the one delivery, and its state is False between deliveries.
class TLogicOneShot : public TLogicUnaryOp {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicOneShot)
public:
    static constexpr int kMinWidth = 30;
    static constexpr int kMinHeight = 20;

    explicit TLogicOneShot(TComponent* owner = nullptr);

    int MinWidth() const { return kMinWidth; }
    int MinHeight() const { return kMinHeight; }

    // Records the input; a True effective input while the state is False sends the pulse's True
    // to the whole downstream chain. The result, False, ends the pulse.
    bool Evaluate(bool value) override;

    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;
};
