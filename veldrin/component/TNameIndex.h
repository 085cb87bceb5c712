#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class TComponent;

// The components an owner holds, found by name without regard to case: an open-addressing table
// of (name key, component) pairs, 16 bytes a name in one block, so that finding a name or
// dropping one touches one place in memory instead of a chain of nodes. Names are compared by
// the caller; a key is only where to look.
class TNameIndex {
public:
    // The same key for names that are equal without regard to case (simple case folding, as
    // QString::compare with Qt::CaseInsensitive), computed without making a folded copy.
    static size_t Key(const QString& name);

    void Add(size_t key, TComponent* component);
    void Remove(size_t key, const TComponent* component);
    // Calls visit for each component added under key until it returns true; returns that one.
    template <typename TVisit> TComponent* Find(size_t key, TVisit&& visit) const {
        if (count_ == 0) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Home(key) & mask;; i = (i + 1) & mask) {
            const TSlot& slot = slots_[i];
            if (slot.Component == nullptr) return nullptr;
            if (slot.Component != Removed() && slot.Key == key && visit(slot.Component))
                return slot.Component;
        }
    }
    size_t Count() const { return count_; }

private:
    struct TSlot {
        size_t Key = 0;
        TComponent* Component = nullptr; // nullptr: never used; Removed(): used before
    };
    static TComponent* Removed() { return reinterpret_cast<TComponent*>(uintptr_t(1)); }
    static size_t Home(size_t key) { return key * 0x9E3779B97F4A7C15ull >> 7; }
    void Grow();

    std::vector<TSlot> slots_;
    size_t count_ = 0; // components held
    size_t used_ = 0;  // slots not empty, removed ones included
};
