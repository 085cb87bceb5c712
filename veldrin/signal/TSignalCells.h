#pragma once

// The data a walk of the signal machinery touches, kept apart from the elements and lines that
// own it. A node's cell and the cells of its inputs are small records cut one after another from
// shared blocks, so nodes created one after another (a chain read from a file) sit next to each
// other in memory, and a walk through thousands of nodes reads a few cache lines per node instead
// of the scattered widgets. The widget keeps a pointer to its cell; the cell points back.

#include <cstdint>

class TSignalNode;
class TSignalInput;
struct TInputCell;

// How a node turns a received value into its new state, decided once per node (the node is asked
// on its first delivery, when it is fully built): by calling its EvaluateInput, or, for the kinds
// whose rule is fixed, without a call.
enum class TEvaluation : uint8_t { Unknown, Own, Pass, Invert };

struct TNodeCell {
    TSignalNode* node;
    // The inputs fed by the node, in firing order: single when there is at most one, else many
    // (an array owned by the node's TOutputEvents).
    union {
        TInputCell* single;
        TInputCell** many;
    };
    int count;
    bool state;
    bool output;
    bool invertOut;
    bool forceUpdate;
    TEvaluation evaluation;
    // The node's look (colours, paint request) may wait: a paint is already asked for, or nothing
    // shows the node; the changes only mark it stale, and it is brought up to date when read or
    // painted.
    bool lookWaits;
    // A change waits to be shown: of the state (StateSettled) and of the output (OutputChanged).
    bool lookStale;
    bool outputStale;

    TInputCell* Consumer(int index) const { return count > 1 ? many[index] : single; }
};

struct TInputCell {
    TSignalInput* input;
    TNodeCell* owner;
    int depth;
    int16_t depthLimit;
    bool invert;
    bool effective;
};

namespace SignalCells {
TNodeCell* NewNode(TSignalNode* node);
TInputCell* NewInput(TSignalInput* input, TNodeCell* owner, int depthLimit);
void Free(TNodeCell* cell);
void Free(TInputCell* cell);
} // namespace SignalCells
