#pragma once

#include "TLogicElement.h"

#include <memory>
#include <vector>

// The n-input family (n-input AND and OR, voting): any number of inputs, each with its own
// source, inversion and lead position. Like the two-input family it shows the output point in
// the status bar on every position broadcast. The kinds keep the inputs in their LogicInputs
// collection; this base holds the inputs' signal side.
class TLogicMultiOp : public TLogicElement {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicMultiOp)
public:
    explicit TLogicMultiOp(TComponent* owner = nullptr);
    ~TLogicMultiOp() override;

    int InputCount() const override { return int(inputs_.size()); }
    TSignalInput& InputAt(int index) override { return *inputs_.at(size_t(index)); }
    // (Left, Top + the input's lead position).
    QPoint InputPoint(int index) const override;

    // Appends an unbound input; returns its index.
    int AddInput();
    // Unbinds the input (as its source writer does) and deletes it.
    void DeleteInput(int index);
    void MoveInput(int from, int to);
    // The y of an input's lead in the element's coordinates; the kinds lay their inputs out.
    virtual int InputLeadY(int index) const { return Height() / 2; }

protected:
    void ShowOutputPosition(const QPoint& point) override;

private:
    void Renumber();
    std::vector<std::unique_ptr<TSignalInput>> inputs_;
};
