#pragma once

#include "TPersistent.h"

#include <functional>
#include <memory>
#include <vector>

class TCollection;

// One item of a collection; its index is its place in the collection.
class TCollectionItem : public TPersistent {
    V_DECLARE_CLASS(TCollectionItem)
public:
    explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
    TCollection* Collection() const { return collection_; }
    int Index() const;
    void SetIndex(int index);
    QString DisplayName() const override;

private:
    friend class TCollection;
    TCollection* collection_;
};

// An owned, ordered list of items of one class. The owner hears of every change through Changed.
class TCollection : public TPersistent {
    V_DECLARE_CLASS(TCollection)
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;

    TCollection(const TClassInfo& itemClass, TItemFactory factory, TPersistent* owner = nullptr);
    ~TCollection() override;

    const TClassInfo& ItemClass() const { return itemClass_; }
    TPersistent* Owner() const { return owner_; }
    int Count() const { return int(items_.size()); }
    TCollectionItem* Items(int index) const { return items_.at(size_t(index)).get(); }
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    int IndexOf(const TCollectionItem* item) const;

    // Told after an item was added, deleted or moved (nullptr when many changed).
    std::function<void(TCollectionItem*)> OnChanged;
    // Told before an item is deleted.
    std::function<void(TCollectionItem*)> OnDeleting;

private:
    void Changed(TCollectionItem* item);
    const TClassInfo& itemClass_;
    TItemFactory factory_;
    TPersistent* owner_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
};
