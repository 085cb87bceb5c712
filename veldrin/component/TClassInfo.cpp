/*
 * Answers questions about a class by walking from its own description up the chain of ancestors.
 * Properties are matched without regard to case, and one published again by a descendant hides the
 * inherited one, both in the full list and in a single lookup.
 */
#include "TClassInfo.h"

#include "TPersistent.h"

TClassInfo::TClassInfo(const QString& name, const TClassInfo* parent, TFactory factory)
    : name_(name), parent_(parent), factory_(std::move(factory)) {}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

// Unlike property names, class names are compared here with regard to case.
bool TClassInfo::InheritsFrom(const QString& className) const {
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c->name_ == className) return true;
    return false;
}

// A class registered without a factory yields nullptr instead of an object.
TComponent* TClassInfo::Create(TComponent* owner) const {
    return factory_ ? factory_(owner) : nullptr;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
    std::vector<const TPropInfo*> out;
    // The recursion puts the farthest ancestor's properties first.
    if (parent_) out = parent_->AllProperties();
    for (const TPropInfo& p : props_) {
        // A class that publishes an inherited property again keeps its first place.
        bool replaced = false;
        for (auto& existing : out)
            if (existing->Name.compare(p.Name, Qt::CaseInsensitive) == 0) {
                // With Name and Tag inherited, publishing Name again gives the new Name, then Tag.
                existing = &p;
                replaced = true;
            }
        if (!replaced) out.push_back(&p);
    }
    return out;
}

const TPropInfo* TClassInfo::FindProperty(const QString& name) const {
    // Starts at the class itself, so the nearest declaration wins.
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const TPropInfo& p : c->props_)
            if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

TPropInfo& TClassInfo::Add(TPropInfo info) {
    props_.push_back(std::move(info));
    return props_.back();
}

// Sets no accessors: the entry carries only the handler's type and signature.
TPropInfo& TClassInfo::Method(const QString& name, const QString& typeName,
                              const QString& signature) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Method;
    p.TypeName = typeName;
    p.MethodSignature = signature;
    p.Streamed = false; // event handlers are never written
    return Add(std::move(p));
}

bool TPropInfo::IsStoredFor(const TPersistent* object) const {
    // Streamed is the fixed switch and overrules the Stored test, which is asked per object;
    // without such a test the property counts as stored.
    if (!Streamed) return false;
    return !Stored || Stored(object);
}

// Read-only means that the setter belonging to the kind is empty; kinds without a case here, such
// as Method, count as read-only.
bool TPropInfo::IsReadOnly() const {
    switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Boolean: return !SetOrd;
    case TPropKind::String: return !SetStr;
    case TPropKind::Float: return !SetFloat;
    case TPropKind::Component: return !SetComp;
    default: return true;
    }
}

// The root of the chain: its null parent ends the walks above.
const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info("TPersistent", nullptr);
    return info;
}
