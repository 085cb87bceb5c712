#include "TPropagation.h"

#include "TSignalInput.h"
#include "TSignalNode.h"

#include <vector>

namespace {
struct TFrame {
    TSignalNode* node;   // the source walking its consumers
    TSignalInput* input; // the input whose handler set node's state; none for a direct setter
    int index;           // the next item to call
    int count;           // the number of items, read once when the walk began
};

constexpr std::size_t kPrefetchDistance = 8;

std::vector<TFrame>& Frames() {
    static std::vector<TFrame> frames;
    return frames;
}
} // namespace

void TPropagation::Walk(TSignalNode& node) {
    const std::size_t base = Frames().size();
    Frames().push_back({&node, nullptr, 0, node.events_.Count()});
    Run(base);
}

void TPropagation::Deliver(TSignalInput& input, bool value, bool force) {
    const std::size_t base = Frames().size();
    if (Enter(input, value, force)) Run(base);
}

// The input handler up to its owner's state setter: true when the owner's consumers must be
// walked (a frame was pushed); otherwise the handler is complete.
bool TPropagation::Enter(TSignalInput& input, bool value, bool force) {
    if (!input.Enter()) return false;
    TSignalNode& owner = input.Owner();
    bool walk = false;
    try {
        owner.forceUpdate_ = force;
        walk = owner.BeginUpdate(owner.EvaluateInput(input, value));
    } catch (...) {
        input.Leave();
        throw;
    }
    if (!walk) {
        input.Leave();
        return false;
    }
    Frames().push_back({&owner, &input, 0, owner.events_.Count()});
    return true;
}

void TPropagation::Run(std::size_t base) {
    std::vector<TFrame>& frames = Frames();
    while (frames.size() > base) {
        TFrame& top = frames.back();
        if (top.index < top.count) {
            TSignalNode& node = *top.node;
            const int i = top.index++;
            // An item that no longer exists is skipped, like any failed consumer call.
            if (i >= node.events_.Count()) continue;
            try {
                Enter(*node.events_.Items(i).StateHandler, node.output_, false);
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
                TSignalInput* input;
                ~TLeave() {
                    if (input) input->Leave();
                }
            } leave{done.input};
            done.node->EndUpdate();
        } else {
            try {
                done.node->EndUpdate();
            } catch (...) {
            }
            if (done.input) done.input->Leave();
        }
    }
}
