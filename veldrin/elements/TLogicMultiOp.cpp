/*
 * Keeps the signal inputs of an n-input element in one owned, ordered list. An input's index is
 * its place in the list and its number is that index plus 1, so deleting and moving end with
 * Renumber.
 */
#include "TLogicMultiOp.h"

#include "OutputPositionText.h"

const TClassInfo& TLogicMultiOp::StaticClass() {
    static const TClassInfo info("TLogicMultiOp", &TLogicElement::StaticClass());
    return info;
}

TLogicMultiOp::TLogicMultiOp(TComponent* owner) : TLogicElement(owner) {}

TLogicMultiOp::~TLogicMultiOp() = default;

QPoint TLogicMultiOp::InputPoint(int index) const {
    return {Left(), Top() + InputLeadY(index)};
}

int TLogicMultiOp::AddInput() {
    inputs_.push_back(std::make_unique<TSignalInput>(*this, InputCount() + 1));
    return InputCount() - 1;
}

void TLogicMultiOp::DeleteInput(int index) {
    if (index < 0 || index >= InputCount()) return;
    // Unbinding must precede the erase: afterwards the index would name the next input, or none.
    SetInputSource(index, nullptr);
    inputs_.erase(inputs_.begin() + index);
    Renumber();
}

void TLogicMultiOp::MoveInput(int from, int to) {
    if (from < 0 || from >= InputCount() || to < 0 || to >= InputCount() || from == to) return;
    auto input = std::move(inputs_[size_t(from)]);
    // The target counts in the shortened list, so it is the final place: A B C D moved from 0 to 2
    // gives B C A D.
    inputs_.erase(inputs_.begin() + from);
    inputs_.insert(inputs_.begin() + to, std::move(input));
    Renumber();
}

void TLogicMultiOp::Renumber() {
    for (int i = 0; i < InputCount(); ++i)
        inputs_[size_t(i)]->SetInputNo(i + 1);
}

void TLogicMultiOp::ShowOutputPosition(const QPoint& point) {
    ShowOutputPositionText(point);
}
