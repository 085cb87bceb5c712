/*
 * Implements a hash table with linear probing, whose size is a power of two so that a mask can
 * wrap the position. A search starts at the key's home slot and goes on until it meets a slot
 * never used. Removed slots therefore keep a marker, and Grow() rebuilds the table without them.
 */
#include "TNameIndex.h"

#include <QChar>

size_t TNameIndex::Key(const QString& name) {
    // FNV-1a over the folded code points.
    uint64_t hash = 1469598103934665603ull;
    const QChar* p = name.constData();
    const QChar* end = p + name.size();
    while (p != end) {
        char32_t c = p->unicode();
        ++p;
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') c += 32;
        } else {
            // A valid surrogate pair is folded as one code point; a lone surrogate is hashed as it
            // stands.
            if (QChar::isHighSurrogate(c) && p != end && p->isLowSurrogate()) {
                c = QChar::surrogateToUcs4(char16_t(c), p->unicode());
                ++p;
            }
            c = QChar::toCaseFolded(c);
        }
        hash = (hash ^ c) * 1099511628211ull;
    }
    return size_t(hash);
}

void TNameIndex::Add(size_t key, TComponent* component) {
    // Counts removed slots too, so at least a quarter stays never used and every search ends. With
    // 16 slots, the thirteenth used one triggers Grow(); so does the first Add() on an empty
    // table.
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    const size_t mask = slots_.size() - 1;
    size_t i = Home(key) & mask;
    while (slots_[i].Component != nullptr && slots_[i].Component != Removed()) i = (i + 1) & mask;
    // A reused removed slot is already counted in used_.
    if (slots_[i].Component == nullptr) ++used_;
    slots_[i] = {key, component};
    ++count_;
}

void TNameIndex::Remove(size_t key, const TComponent* component) {
    if (count_ == 0) return;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key) & mask;; i = (i + 1) & mask) {
        TSlot& slot = slots_[i];
        if (slot.Component == nullptr) return;
        if (slot.Component == component && slot.Key == key) {
            // Setting the slot to nullptr would cut off entries placed further along the same run.
            slot.Component = Removed();
            --count_;
            if (count_ == 0) {
                slots_.clear();
                used_ = 0;
            }
            return;
        }
    }
}

void TNameIndex::Grow() {
    // At least twice the components held, at least 16 slots; removed slots are dropped on the way.
    size_t size = 16;
    while (size < (count_ + 1) * 2) size *= 2;
    std::vector<TSlot> old;
    old.swap(slots_);
    // With 12 components held the size becomes 32. The table is at most half full after refilling,
    // so the Add() calls below do not grow it again.
    slots_.assign(size, TSlot{});
    count_ = 0;
    used_ = 0;
    for (const TSlot& slot : old)
        if (slot.Component != nullptr && slot.Component != Removed()) Add(slot.Key, slot.Component);
}
