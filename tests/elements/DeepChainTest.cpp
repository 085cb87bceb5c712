#include "ElementSheet.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A chain of buffers and NOTs joined by lines, fed by one source: the whole chain follows
// every change of the source, whatever its length.
TEST(DeepChain, AHundredThousandElementsAndLinesPropagateToTheEnd) {
    constexpr int kLength = 100000;
    std::vector<TLogicUnaryOp*> elements;
    std::vector<TLogicLine*> lines;
    elements.reserve(kLength + 1);
    lines.reserve(kLength);
    auto* source = new TTestBuffer;
    elements.push_back(source);
    for (int i = 0; i < kLength; ++i) {
        auto* line = new TLogicLine;
        line->SetPoints({{0, 0}, {10, 0}});
        line->SetLogicInputSource(elements.back());
        TLogicUnaryOp* next = i % 2 ? static_cast<TLogicUnaryOp*>(new TTestNot)
                                    : static_cast<TLogicUnaryOp*>(new TTestBuffer);
        next->SetLogicInputSource(line);
        lines.push_back(line);
        elements.push_back(next);
    }
    const bool before = elements.back()->LogicState();
    source->SetLogicState(true);
    EXPECT_NE(elements.back()->LogicState(), before);
    EXPECT_TRUE(lines.back()->Output() == !elements.back()->LogicState()); // the last is a NOT
    source->SetLogicState(false);
    EXPECT_EQ(elements.back()->LogicState(), before);

    // From the end, so no unbinding runs down the chain.
    for (int i = kLength; i > 0; --i) {
        TComponent::Free(elements[size_t(i)]);
        TComponent::Free(lines[size_t(i - 1)]);
    }
    TComponent::Free(source);
}

} // namespace
