#pragma once

#include "TOutputEvent.h"

#include <vector>

struct TNodeCell;
struct TInputCell;

// The consumers of one source, in firing order. The list of a node also keeps the node's cell
// told of the inputs it feeds, in the same order (what a walk reads).
class TOutputEvents {
public:
    TOutputEvents() = default;
    explicit TOutputEvents(TNodeCell* cell) : cell_(cell) {}
    ~TOutputEvents() { Detach(); }
    TOutputEvents(const TOutputEvents&) = delete;
    TOutputEvents& operator=(const TOutputEvents&) = delete;
    TNodeCell* Cell() const { return cell_; }
    // The node's cell goes away; the list tells it nothing more.
    void Detach();

    int Count() const { return int(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    // Raises EListError "List index out of bounds (%d)" for an index outside the list.
    TOutputEvent& Items(int index);
    const TOutputEvent& Items(int index) const;

    // Appends an item with priority -1.
    TOutputEvent& Add(ISignalConsumer* consumer, TSignalInput* stateHandler,
                      TPositionHandler positionHandler = {});
    // Deletes, last to first, every item of consumer (with stateHandler, when one is given).
    void RemoveConsumer(const ISignalConsumer* consumer,
                        const TSignalInput* stateHandler = nullptr);
    // Sets the priority of the consumer's items, then SortConsumers.
    void SetConsumerPriority(const ISignalConsumer* consumer, int priority);
    // Copies each consumer's Priority into its item, sorts by ComparePriority (a quicksort whose
    // order among equal priorities is the firing order of those consumers), then renumbers.
    void SortConsumers();
    // Items with a priority are numbered 0, 1, 2 ... by position; every item's priority is then
    // written back to its consumer.
    void RenumberConsumers();

private:
    void QuickSort(int left, int right);
    // Writes the inputs of the items into the cell, in order.
    void Publish();

    std::vector<TOutputEvent> items_;
    TNodeCell* cell_ = nullptr;
};

using TuoOutputEvents = TOutputEvents;
using TboOutputEvents = TOutputEvents;
using TmoOutputEvents = TOutputEvents;
using TlcOutputEvents = TOutputEvents;
using TmpOutputEvents = TOutputEvents;
