/*
 * Manages an ordered list that owns its items and reports changes through two optional handlers.
 * Items are made by the factory given at construction, and each change of the list goes through
 * Changed() once it is complete, while OnDeleting runs while the item still exists.
 */
#include "TCollection.h"

#include <algorithm>

const TClassInfo& TCollectionItem::StaticClass() {
    static const TClassInfo info("TCollectionItem", &TPersistent::StaticClass());
    return info;
}

const TClassInfo& TCollection::StaticClass() {
    static const TClassInfo info("TCollection", &TPersistent::StaticClass());
    return info;
}

// Searched for on each call, not stored, so moves and deletions need no renumbering; -1 without a
// collection.
int TCollectionItem::Index() const { return collection_ ? collection_->IndexOf(this) : -1; }

void TCollectionItem::SetIndex(int index) {
    if (collection_) collection_->Move(Index(), index);
}

QString TCollectionItem::DisplayName() const { return ClassName(); }

TCollection::TCollection(const TClassInfo& itemClass, TItemFactory factory, TPersistent* owner)
    : itemClass_(itemClass), factory_(std::move(factory)), owner_(owner) {}

// The handlers are dropped first, so that an owner already being destroyed is not called while the
// items go.
TCollection::~TCollection() {
    OnChanged = nullptr;
    OnDeleting = nullptr;
    items_.clear();
}

TCollectionItem* TCollection::Add() { return Insert(Count()); }

TCollectionItem* TCollection::Insert(int index) {
    // An index out of range is moved to the nearest end instead of failing.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, factory_(this));
    TCollectionItem* item = items_[size_t(index)].get();
    Changed(item);
    return item;
}

void TCollection::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    if (OnDeleting) OnDeleting(items_[size_t(index)].get());
    // The deleting handler may have changed the list.
    if (index >= Count()) return;
    items_.erase(items_.begin() + index);
    Changed(nullptr);
}

void TCollection::Clear() {
    if (items_.empty()) return;
    // Goes from last to first, asking OnDeleting about each item, but reports the change only once
    // at the end.
    while (!items_.empty()) {
        if (OnDeleting) OnDeleting(items_.back().get());
        items_.pop_back();
    }
    Changed(nullptr);
}

void TCollection::Move(int from, int to) {
    if (from < 0 || from >= Count()) return;
    // The target is the index after the move: moving 0 to 2 in A B C D gives B C A D.
    to = std::clamp(to, 0, Count() - 1);
    if (from == to) return;
    // Ownership is held here while the emptied slot is erased, so the item survives the move.
    auto item = std::move(items_[size_t(from)]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(item));
    Changed(nullptr);
}

int TCollection::IndexOf(const TCollectionItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return int(i);
    return -1;
}

void TCollection::Changed(TCollectionItem* item) {
    if (OnChanged) OnChanged(item);
}
