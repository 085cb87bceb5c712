#include "TPropagation.h"

#include "TDiagramServices.h"
#include "TSignalInput.h"
#include "TSignalNode.h"

#include <vector>

namespace {
struct TFrame {
    TNodeCell* node;   // the source walking its consumers
    TInputCell* input; // the input whose handler set node's state; none for a direct setter
    int index;         // the next item to call
    int count;         // the number of items, read once when the walk began
};

constexpr std::size_t kPrefetchDistance = 8;

std::vector<TFrame>& Frames() {
    static std::vector<TFrame> frames;
    return frames;
}

void Leave(TInputCell& input) {
    if (input.depth > 0) --input.depth;
}
} // namespace

void TPropagation::Walk(TSignalNode& node) {
    const std::size_t base = Frames().size();
    Frames().push_back({&node.NodeCell(), nullptr, 0, node.NodeCell().count});
    Run(base);
}

void TPropagation::Deliver(TSignalInput& input, bool value, bool force) {
    const std::size_t base = Frames().size();
    if (Enter(*input.Cell(), value, force)) Run(base);
}

bool TPropagation::BeginUpdate(TNodeCell& cell, bool v) {
    if (v == cell.state && !cell.forceUpdate) return false;
    cell.state = v;
    const bool output = v != cell.invertOut;
    if (output != cell.output) {
        cell.output = output;
        if (cell.lookWaits) {
            cell.outputStale = true;
        } else {
            cell.outputStale = false;
            cell.node->OutputChanged();
        }
        if (const auto& observer = DiagramServices().OutputObserver) observer(*cell.node);
    }
    return true;
}

void TPropagation::EndUpdate(TNodeCell& cell) {
    cell.forceUpdate = false;
    if (cell.lookWaits) {
        cell.lookStale = true;
        return;
    }
    if (cell.outputStale) {
        cell.outputStale = false;
        cell.node->OutputChanged();
    }
    cell.lookStale = false;
    cell.node->StateSettled();
}

// The input handler up to its owner's state setter: true when the owner's consumers must be
// walked (a frame was pushed); otherwise the handler is complete.
bool TPropagation::Enter(TInputCell& input, bool value, bool force) {
    ++input.depth;
    if (input.depthLimit > 0 && input.depth >= input.depthLimit) {
        --input.depth;
        input.input->Tripped();
        return false;
    }
    TNodeCell& owner = *input.owner;
    bool walk = false;
    try {
        owner.forceUpdate = force;
        // The first delivery asks the node, fully built by then, how it evaluates.
        if (owner.evaluation == TEvaluation::Unknown) owner.evaluation = owner.node->Evaluation();
        bool v = value;
        switch (owner.evaluation) {
        case TEvaluation::Pass:
            break;
        case TEvaluation::Invert:
            v = !value;
            break;
        default:
            v = owner.node->EvaluateInput(*input.input, value);
        }
        walk = BeginUpdate(owner, v);
    } catch (...) {
        Leave(input);
        throw;
    }
    if (!walk) {
        Leave(input);
        return false;
    }
    Frames().push_back({&owner, &input, 0, owner.count});
    // The walk goes on with the owner's first consumer: fetch its input while this one settles.
    if (owner.count > 0) __builtin_prefetch(owner.Consumer(0));
    return true;
}

void TPropagation::Run(std::size_t base) {
    std::vector<TFrame>& frames = Frames();
    while (frames.size() > base) {
        TFrame& top = frames.back();
        if (top.index < top.count) {
            const TNodeCell& node = *top.node;
            const int i = top.index++;
            // An item that no longer exists is skipped, like any failed consumer call.
            if (i >= node.count) continue;
            TInputCell* input = node.Consumer(i);
            if (!input) continue;
            try {
                Enter(*input, node.output, false);
            } catch (...) {
                // A failure inside a consumer is ignored; the next consumer is called.
            }
            continue;
        }
        const TFrame done = top;
        frames.pop_back();
        // A long chain unwinds through nodes last touched many thousands of deliveries ago: the
        // ones a few frames down are fetched from memory while this one settles.
        if (frames.size() > base + kPrefetchDistance) {
            const TFrame& ahead = frames[frames.size() - kPrefetchDistance];
            __builtin_prefetch(ahead.node);
            __builtin_prefetch(ahead.input);
        }
        if (frames.size() == base) {
            // The outermost setter: its own failures reach its caller.
            struct TLeave {
                TInputCell* input;
                ~TLeave() {
                    if (input) Leave(*input);
                }
            } leave{done.input};
            EndUpdate(*done.node);
        } else {
            try {
                EndUpdate(*done.node);
            } catch (...) {
            }
            if (done.input) Leave(*done.input);
        }
    }
}
