#include "TComponent.h"

#include "EComponentError.h"

#include <algorithm>

const TClassInfo& TComponent::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TComponent", &TPersistent::StaticClass());
        TPropInfo& name = c.Str<TComponent>("Name", &TComponent::Name, &TComponent::SetName,
                                            "TComponentName");
        name.Streamed = false; // a component's name is part of its object header in a file
        c.Int<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
        return c;
    }();
    return info;
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Reached through Free(), or directly for a component nobody else has seen yet.
    if (!announced_) {
        state_ |= csDestroying;
        DestroyComponents();
        Announce();
    }
}

void TComponent::SetName(const QString& name) {
    if (name == name_) return;
    ValidateRename(name);
    name_ = name;
}

void TComponent::ValidateRename(const QString& newName) const {
    if (!owner_ || newName.isEmpty()) return;
    TComponent* other = owner_->FindComponent(newName);
    if (other && other != this)
        throw EComponentError(FormatMessage("A component named %s already exists", {newName}));
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    const auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    for (TComponent* c : components_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (TComponent* other = FindComponent(component->name_); other && other != component)
        throw EComponentError(
            FormatMessage("A component named %s already exists", {component->name_}));
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    NotifyAll(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) return;
    // Everyone still sees the component while they are told it goes.
    NotifyAll(component, opRemove);
    it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) components_.erase(it);
    component->owner_ = nullptr;
}

void TComponent::NotifyAll(TComponent* component, TOperation operation) {
    Notification(component, operation);
    // Copy: a notified component may free others.
    const std::vector<TComponent*> list = components_;
    for (TComponent* c : list) {
        if (c == component) continue;
        if (std::find(components_.begin(), components_.end(), c) == components_.end()) continue;
        c->Notification(component, operation);
    }
}

void TComponent::SetLoadingState(bool loading) {
    state_ = loading ? (state_ | csLoading) : (state_ & ~csLoading);
}

void TComponent::SetReadingState(bool reading) {
    state_ = reading ? (state_ | csReading) : (state_ & ~csReading);
}

void TComponent::Loaded() { state_ &= ~csLoading; }

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::DestroyComponents() {
    while (!components_.empty()) Free(components_.back());
}

void TComponent::Announce() {
    announced_ = true;
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Free(TComponent* component) {
    if (!component || (component->state_ & csDestroying)) return;
    component->state_ |= csDestroying;
    component->Destroying();
    component->DestroyComponents();
    component->Announce();
    delete component;
}

void TComponent::GetChildren(std::vector<TComponent*>&, const TComponent*) const {}

void TComponent::SetParentComponent(TComponent*) {}
