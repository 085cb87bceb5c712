/*
 * Keeps the tree of owners and owned components, their names and the links between components that
 * must hear of each other's end. An owner lists its components in order and indexes the named
 * ones; a rename or change of owner must update both sides. Destruction runs through Free(): mark,
 * destroy the owned components, announce to linked components and owner, then delete.
 */
#include "TComponent.h"

#include "EComponentError.h"
#include "TNameIndex.h"

#include <algorithm>

namespace {
// What a file can carry as an object's name: an identifier of at most 255 characters.
bool IsValidName(const QString& name) {
    // An empty name passes, since the loop finds nothing to reject; it stands for an unnamed
    // component.
    if (name.size() > 255) return false;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        // Digits are allowed from the second character on.
        if (!letter && (i == 0 || c < '0' || c > '9')) return false;
    }
    return true;
}
} // namespace

const TClassInfo& TComponent::StaticClass() {
    // Built completely inside the lambda, so the static is initialised once with its properties
    // already published.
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

// The owner's Notification runs here before the constructors of derived classes, so the new
// component is not yet complete and still has no name.
TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Reached through Free(), or directly for a component nobody else has seen yet.
    if (!announced_) {
        // After Free() the announcement is already done and this is skipped. On the direct path
        // the derived parts are gone by now, so virtual calls no longer reach their overrides.
        state_ |= csDestroying;
        DestroyComponents();
        Announce();
    }
}

void TComponent::SetName(const QString& name) {
    // Compared with regard to case, so changing "edit1" to "Edit1" goes through; the duplicate
    // check then finds the component itself and allows it.
    if (name == name_) return;
    if (!IsValidName(name))
        throw EComponentError(FormatMessage("'%s' is not a valid component name", {name}));
    ValidateRename(name);
    // The index key comes from name_, so the old entry must go before the name changes.
    if (owner_) owner_->UnindexName(this);
    name_ = name;
    if (owner_) owner_->IndexName(this);
}

void TComponent::ValidateRename(const QString& newName) const {
    // Unnamed components may be many; uniqueness holds only among the named components of one
    // owner.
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

size_t TComponent::NameKey(const QString& name) { return TNameIndex::Key(name); }

void TComponent::IndexName(TComponent* component) {
    // Unnamed components stay out of the index, which is created with the first named one.
    if (component->name_.isEmpty()) return;
    if (!names_) names_ = std::make_unique<TNameIndex>();
    names_->Add(NameKey(component->name_), component);
}

void TComponent::UnindexName(TComponent* component) {
    if (component->name_.isEmpty() || !names_) return;
    names_->Remove(NameKey(component->name_), component);
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty() || !names_) return nullptr;
    // Different names can share a key, so the name itself is compared as well.
    return names_->Find(NameKey(name), [&](const TComponent* c) {
        return c->name_.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void TComponent::InsertComponent(TComponent* component) {
    // Checked before anything changes, so a clash leaves the component with its former owner.
    if (TComponent* other = FindComponent(component->name_); other && other != component)
        throw EComponentError(
            FormatMessage("A component named %s already exists", {component->name_}));
    // Leaving the old owner first keeps a component in one list at a time.
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    IndexName(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Searched from the end: components usually go last to first.
    auto it = std::find(components_.rbegin(), components_.rend(), component);
    if (it == components_.rend()) return;
    // Told while the component is still listed and owned, so handlers can still look it up.
    Notification(component, opRemove);
    // The handlers may have changed the list and made the iterator invalid, so it is searched
    // again.
    it = std::find(components_.rbegin(), components_.rend(), component);
    // A reverse iterator's base() lies one element further on, hence the step before converting.
    if (it != components_.rend()) components_.erase(std::next(it).base());
    UnindexName(component);
    component->owner_ = nullptr;
}

// Links go both ways: whichever of the two ends first notifies the other. A second request for the
// same pair adds nothing.
void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this) return;
    // Look in the shorter list: a line may feed thousands of elements.
    const auto& shorter = links_.size() <= other->links_.size() ? links_ : other->links_;
    // In the other component's list the entry to look for is this one.
    const TComponent* wanted = &shorter == &links_ ? other : this;
    if (std::find(shorter.begin(), shorter.end(), wanted) != shorter.end()) return;
    links_.push_back(other);
    other->links_.push_back(this);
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
    // Set first, so that the destructor does not announce a second time.
    announced_ = true;
    // Each linked component hears of it while it is still whole. A component told may free
    // others, which then leave this list: the index is kept within it, and one told twice
    // simply finds nothing more to drop.
    for (qsizetype i = links_.size(); i-- > 0;) {
        // If the list shrinks from 5 to 2 during the call at index 4, index 3 is out of range; i
        // becomes 2 and the loop goes on at 1.
        if (i >= links_.size()) {
            i = links_.size();
            continue;
        }
        links_[i]->Notification(this, opRemove);
    }
    // Takes this component out of the partners' lists, which would otherwise keep pointers to a
    // deleted object.
    for (TComponent* other : links_) {
        auto& theirs = other->links_;
        auto it = std::find(theirs.rbegin(), theirs.rend(), this);
        if (it != theirs.rend()) theirs.erase(std::next(it).base());
    }
    links_.clear();
    // Comes last, so the owner is told after the linked components.
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Free(TComponent* component) {
    // The mark makes a second Free() harmless when a handler frees a component already on its way
    // out.
    if (!component || (component->state_ & csDestroying)) return;
    component->state_ |= csDestroying;
    // Called while the object is whole and still has its owned components and links.
    component->Destroying();
    component->DestroyComponents();
    component->Announce();
    // When DeleteLater() returns true the object is not deleted here, though it has already left
    // its owner and links.
    if (!component->DeleteLater()) delete component;
}

// Does nothing here: a plain component reports no children.
void TComponent::GetChildren(std::vector<TComponent*>&, const TComponent*) const {}

void TComponent::SetParentComponent(TComponent*) {}
