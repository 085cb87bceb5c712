#pragma once

#include "TPersistent.h"

#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <unordered_map>
#include <vector>

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag {
    csLoading = 0x01,
    csReading = 0x02,
    csDestroying = 0x04,
};

// A named object that belongs to an owner. The owner keeps its components in the order they
// joined; their names are unique among them. A component goes away through Free(): it is marked
// destroying, frees what it holds, tells its owner and every component linked with it (those
// that refer to it, or that it refers to), and only then is deleted.
class TNameIndex;

class TComponent : public TPersistent {
    V_DECLARE_CLASS(TComponent)
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const QString& Name() const { return name_; }
    void SetName(const QString& name);
    QString DisplayName() const override { return name_; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(size_t(index)); }
    const std::vector<TComponent*>& ComponentList() const { return components_; }
    int ComponentIndex() const;
    TComponent* FindComponent(const QString& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    int ComponentState() const { return state_; }
    bool IsLoading() const { return state_ & csLoading; }
    bool IsReading() const { return state_ & csReading; }
    bool IsDestroying() const { return state_ & csDestroying; }
    void SetLoadingState(bool loading);
    void SetReadingState(bool reading);

    // Called once a file has been read and every reference resolved.
    virtual void Loaded();
    // Told of components that join (opInsert) or leave (opRemove) this one, and of every linked
    // component that goes away (opRemove), while that one is still whole.
    virtual void Notification(TComponent* component, TOperation operation);
    // Links this component with another: whichever of the two goes away first tells the other
    // before it is gone. Every component that keeps a reference to another links with it, so
    // it can drop the reference in time. Linking twice is harmless; links last until one goes.
    void FreeNotification(TComponent* other);

    // The objects written as this one's children in a file, in order: those owned by root.
    virtual void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const;
    // Reading a file: the object this one is nested in; controls take it as their parent.
    virtual void SetParentComponent(TComponent* parent);

    // Destroys the component with everything it owns, announcing it first. Safe on nullptr.
    static void Free(TComponent* component);
    void Free() { Free(this); }
    // Destroys the owned components, last to first.
    void DestroyComponents();

protected:
    // Runs first when the component goes away, while it is whole: controls free their children.
    virtual void Destroying() {}
    // Runs last, once the component has been announced: true when it has arranged to be deleted
    // later itself (a control that is still being handed an event), false to be deleted now.
    virtual bool DeleteLater() { return false; }
    void ValidateRename(const QString& newName) const;

private:
    void Announce();
    static size_t NameKey(const QString& name);
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);

    QString name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    // The owned components by the hash of their case-folded names, for quick lookups; made
    // when the first named component joins, so that the many components owning nothing pay
    // one pointer for it.
    std::unique_ptr<TNameIndex> names_;
    // Most elements and lines link with two others (an input line and an output line, a source
    // and a consumer): those two are kept inline.
    QVarLengthArray<TComponent*, 2> links_;
    int tag_ = 0;
    int state_ = 0;
    bool announced_ = false;
};

// For std::unique_ptr<T, TComponentDeleter>: components are freed, never deleted directly.
struct TComponentDeleter {
    void operator()(TComponent* c) const { TComponent::Free(c); }
};
