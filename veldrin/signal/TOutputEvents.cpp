/*
 * Keeps an ordered list of consumer items and mirrors their input cells into an attached output
 * cell. Adding, removing and sorting each end in a Publish, so the cell follows the list. A
 * priority change sorts by the consumers' own priorities, then hands the resulting ranks back to
 * them.
 */
#include "TOutputEvents.h"

#include "EComponentError.h"
#include "ISignalConsumer.h"
#include "OutputPriority.h"
#include "TSignalCells.h"
#include "TSignalInput.h"

namespace {
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EComponentError(
            FormatMessage("List index out of bounds (%d)", {QString::number(index)}));
}
} // namespace

TOutputEvent& TOutputEvents::Items(int index) {
    CheckIndex(index, Count());
    return items_[size_t(index)];
}

const TOutputEvent& TOutputEvents::Items(int index) const {
    CheckIndex(index, Count());
    return items_[size_t(index)];
}

TOutputEvent& TOutputEvents::Add(ISignalConsumer* consumer, TSignalInput* stateHandler,
                                 TPositionHandler positionHandler) {
    items_.push_back({consumer, stateHandler, std::move(positionHandler), kNoPriority});
    Publish();
    return items_.back();
}

void TOutputEvents::Publish() {
    if (!cell_) return;
    const auto input = [](const TOutputEvent& item) {
        return item.StateHandler ? item.StateHandler->Cell() : nullptr;
    };
    // The cell holds an array only when its count exceeds 1, so the old count decides what to
    // free, and it is freed only after the cell has its new contents.
    TInputCell** old = cell_->count > 1 ? cell_->many : nullptr;
    const int count = Count();
    if (count > 1) {
        auto** many = new TInputCell*[size_t(count)];
        for (int i = 0; i < count; ++i)
            many[i] = input(items_[size_t(i)]);
        cell_->many = many;
    } else {
        cell_->single = count ? input(items_[0]) : nullptr;
    }
    cell_->count = count;
    delete[] old;
}

void TOutputEvents::Detach() {
    if (!cell_) return;
    if (cell_->count > 1) delete[] cell_->many;
    cell_->single = nullptr;
    cell_->count = 0;
    // With no cell, later calls of Publish and Detach do nothing.
    cell_ = nullptr;
}

void TOutputEvents::RemoveConsumer(const ISignalConsumer* consumer,
                                   const TSignalInput* stateHandler) {
    // Going backwards, an erase shifts only items already checked.
    for (int i = Count() - 1; i >= 0; --i) {
        const TOutputEvent& item = items_[size_t(i)];
        if (item.Consumer == consumer && (!stateHandler || item.StateHandler == stateHandler))
            items_.erase(items_.begin() + i);
    }
    Publish();
}

void TOutputEvents::SetConsumerPriority(const ISignalConsumer* consumer, int priority) {
    for (TOutputEvent& item : items_)
        if (item.Consumer == consumer) item.Priority = priority;
    // The sort reads Priority() from each consumer again, so the consumer must already hold the
    // new value.
    SortConsumers();
}

void TOutputEvents::SortConsumers() {
    for (TOutputEvent& item : items_)
        if (item.Consumer) item.Priority = item.Consumer->Priority();
    if (Count() > 1) QuickSort(0, Count() - 1);
    Publish();
    RenumberConsumers();
}

// The classic partition sort; its order among equal priorities is the firing order of those
// consumers, so it must stay exactly this one.
void TOutputEvents::QuickSort(int left, int right) {
    int l = left;
    while (true) {
        int i = l, j = right;
        // Copied, because the swaps below may move the pivot item. Equal items do swap: with A, B
        // of equal priority, i = 0 and j = 1 stop at once and the result is B, A.
        const int pivot = items_[size_t((l + right) / 2)].Priority;
        do {
            while (ComparePriority(items_[size_t(i)].Priority, pivot) < 0)
                ++i;
            while (ComparePriority(items_[size_t(j)].Priority, pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j) std::swap(items_[size_t(i)], items_[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) QuickSort(l, j);
        // The left part was sorted by recursion; the loop goes on with the right part.
        l = i;
        if (i >= right) return;
    }
}

void TOutputEvents::RenumberConsumers() {
    // Ranks become list positions, so 5, 5, 9 turns into 0, 1, 2; an item without a priority keeps
    // -1 but still takes up a position.
    for (int i = 0; i < Count(); ++i)
        if (items_[size_t(i)].Priority != kNoPriority) items_[size_t(i)].Priority = i;
    // A consumer with several items is called once for each, and the last one's rank is what it
    // hears last.
    for (TOutputEvent& item : items_)
        if (item.Consumer) item.Consumer->SetPriority(item.Priority);
}
