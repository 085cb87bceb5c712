#include "TSignalCells.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace {
// Cells are cut in creation order from blocks of 64 KB; a freed cell is reused by the next cell
// of its size. Blocks live as long as the program (a diagram's cells are a few hundred KB).
class TCellArena {
public:
    void* Take(std::size_t size) {
        void*& head = FreeList(size);
        if (head) {
            void* cell = head;
            head = *static_cast<void**>(cell);
            return cell;
        }
        if (!block_ || used_ + size > kBlockSize) {
            blocks_.push_back(std::make_unique<std::byte[]>(kBlockSize));
            block_ = blocks_.back().get();
            used_ = 0;
        }
        void* cell = block_ + used_;
        used_ += size;
        return cell;
    }
    void Give(void* cell, std::size_t size) {
        void*& head = FreeList(size);
        *static_cast<void**>(cell) = head;
        head = cell;
    }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    void*& FreeList(std::size_t size) {
        return size == sizeof(TNodeCell) ? freeNodes_ : freeInputs_;
    }

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* block_ = nullptr;
    std::size_t used_ = 0;
    void* freeNodes_ = nullptr;
    void* freeInputs_ = nullptr;
};

static_assert(sizeof(TNodeCell) % alignof(TNodeCell) == 0 && alignof(TNodeCell) <= 8);
static_assert(sizeof(TInputCell) % alignof(TInputCell) == 0 && alignof(TInputCell) <= 8);
static_assert(sizeof(TNodeCell) != sizeof(TInputCell), "the free lists tell cells by size");
static_assert(sizeof(TNodeCell) <= 32 && sizeof(TInputCell) <= 24,
              "a node and its input: 56 bytes");

// Never destroyed: a node held by a static object may give its cell back at exit.
TCellArena& Arena() {
    static auto* arena = new TCellArena;
    return *arena;
}
} // namespace

TNodeCell* SignalCells::NewNode(TSignalNode* node) {
    auto* cell = new (Arena().Take(sizeof(TNodeCell))) TNodeCell{};
    cell->node = node;
    return cell;
}

TInputCell* SignalCells::NewInput(TSignalInput* input, TNodeCell* owner, int depthLimit) {
    auto* cell = new (Arena().Take(sizeof(TInputCell))) TInputCell{};
    cell->input = input;
    cell->owner = owner;
    cell->depthLimit = int16_t(depthLimit);
    return cell;
}

void SignalCells::Free(TNodeCell* cell) {
    Arena().Give(cell, sizeof(TNodeCell));
}

void SignalCells::Free(TInputCell* cell) {
    Arena().Give(cell, sizeof(TInputCell));
}
