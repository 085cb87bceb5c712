#pragma once

#include "TLogicBinaryOp.h"

class QPainter;

// What the two-input kinds (AND, OR, set-reset) share beyond their family base: the 50 x 50
// box with its leads, the seven-item popup menu, recording of the inputs before the gate
// function runs, and the drop of a wire end (its start makes the gate the line's source, its end
// binds input 1 on the upper half and input 2 on the lower half).
//
// It declares no class information of its own: to the class registry, diagram files and the
// inspector the kinds derive from TLogicBinaryOp directly.
class TLogicBinaryGate : public TLogicBinaryOp {
public:
    static constexpr int kSize = 50;
    static constexpr int kInputLeadLength = 15;
    static constexpr int kOutputLeadStart = 35;

    explicit TLogicBinaryGate(TComponent* owner = nullptr);

    // Records the value on its input (effective value and colour), then applies the gate.
    bool Evaluate(bool value, int inputNo) final;
    // The gate function of the effective inputs; the state is the gate's memory.
    virtual bool Gate(bool input1, bool input2) const = 0;

    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

    // Publishes, after the family's input sources, the kinds' own properties: Invert1, Invert2
    // and InvertOut, each False by default.
    static void PublishProperties(TClassInfo& c);

protected:
    // Drag frame, input leads, output lead, then the kind's body in BodyColor.
    void Paint(QPainter& canvas) override;
    virtual void PaintBody(QPainter& canvas) = 0;
    // The body of AND and OR: a bar at a third of the width, a box in the middle third, and the
    // gate's letter.
    void PaintGateBody(QPainter& canvas, const QString& letter) const;
    // Text in the element's font colour, placed by the top-left corner of its cell.
    void PaintLetter(QPainter& canvas, int x, int y, const QString& letter) const;
};
