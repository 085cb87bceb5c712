/*
 * Describes classes at run time so that properties can be read and written by name without knowing
 * the C++ type. A class builds its TClassInfo once and publishes each property through a typed
 * helper, which wraps the getter and setter in functions taking a TPersistent. Those functions
 * cast back to the class C given to the helper, and the cast is unchecked, so a property may only
 * be used on an object of C or a descendant. Ordinal kinds share one int64_t channel, while
 * strings, floats, components and sub-objects have their own.
 */
#pragma once

#include "TPropInfo.h"

#include <QString>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

// Pointers are enough here; the casts in the templates need the complete types where they are
// instantiated.
class TPersistent;
class TComponent;

// Run-time type information of one class: its name, ancestor, factory and the properties it
// publishes itself, in declaration order. AllProperties() puts the ancestors' first.
class TClassInfo {
public:
    using TFactory = std::function<TComponent*(TComponent* owner)>;

    // The parent is kept by pointer and must outlive this object, which static class descriptions
    // ensure.
    TClassInfo(const QString& name, const TClassInfo* parent, TFactory factory = {});

    const QString& Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    bool InheritsFrom(const TClassInfo& other) const;
    bool InheritsFrom(const QString& className) const;
    // False for a class described without a factory; Create() then returns nullptr.
    bool CanCreate() const { return bool(factory_); }
    TComponent* Create(TComponent* owner) const;

    // The pointers refer to entries held by this class and its ancestors, so they last only as
    // long as those descriptions.
    std::vector<const TPropInfo*> AllProperties() const;
    const TPropInfo* FindProperty(const QString& name) const;
    const std::deque<TPropInfo>& OwnProperties() const { return props_; }

    // Returns the stored entry, so the caller can still adjust it after publishing, as TComponent
    // does when it clears Streamed on Name.
    TPropInfo& Add(TPropInfo info);

    // Typed helpers: G and S are a getter and setter of the class C.
    template <class C, class G, class S>
    TPropInfo& Int(const QString& name, G get, S set, std::optional<int64_t> def = {},
                   const QString& typeName = "Integer") {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Integer;
        p.TypeName = typeName;
        p.Default = def;
        // std::invoke lets the getter be a member function, a data member or a callable taking the
        // object.
        p.GetOrd = [get](const TPersistent* o) { return int64_t(std::invoke(get, static_cast<const C*>(o))); };
        // Passing nullptr as the setter leaves SetOrd empty, which makes IsReadOnly() true.
        // Otherwise the value is narrowed to int before the setter sees it.
        if constexpr (!std::is_same_v<S, std::nullptr_t>)
            p.SetOrd = [set](TPersistent* o, int64_t v) { std::invoke(set, static_cast<C*>(o), int(v)); };
        return Add(std::move(p));
    }

    // Booleans travel as ordinals 0 and 1. Unlike Int, this helper has no nullptr case, so a
    // setter is required.
    template <class C, class G, class S>
    TPropInfo& Bool(const QString& name, G get, S set, std::optional<bool> def = {}) {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Boolean;
        p.TypeName = "Boolean";
        p.EnumNames = {"False", "True"};
        // An absent default stays absent, which differs from a default of False, stored as 0.
        if (def) p.Default = *def ? 1 : 0;
        p.GetOrd = [get](const TPersistent* o) { return int64_t(std::invoke(get, static_cast<const C*>(o))); };
        p.SetOrd = [set](TPersistent* o, int64_t v) { std::invoke(set, static_cast<C*>(o), v != 0); };
        return Add(std::move(p));
    }

    // E cannot be deduced from the getter and is named by the caller, as it is needed to cast
    // ordinals back.
    template <class C, class E, class G, class S>
    TPropInfo& Enum(const QString& name, const QString& typeName, const QStringList& names, G get,
                    S set, std::optional<E> def = {}) {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Enumeration;
        p.TypeName = typeName;
        p.EnumNames = names;
        if (def) p.Default = int64_t(*def);
        p.GetOrd = [get](const TPersistent* o) { return int64_t(std::invoke(get, static_cast<const C*>(o))); };
        // The cast checks no range: an ordinal outside the enumeration reaches the setter as it
        // is.
        p.SetOrd = [set](TPersistent* o, int64_t v) { std::invoke(set, static_cast<C*>(o), E(v)); };
        return Add(std::move(p));
    }

    // The whole set travels as one integer, so getter and setter deal with all its elements at
    // once.
    template <class C, class G, class S>
    TPropInfo& Set(const QString& name, const QString& typeName, const QStringList& names, G get,
                   S set, std::optional<int64_t> def = {}) {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Set;
        p.TypeName = typeName;
        p.EnumNames = names;
        p.Default = def;
        p.GetOrd = [get](const TPersistent* o) { return int64_t(std::invoke(get, static_cast<const C*>(o))); };
        // Only what fits an int reaches the setter.
        p.SetOrd = [set](TPersistent* o, int64_t v) { std::invoke(set, static_cast<C*>(o), int(v)); };
        return Add(std::move(p));
    }

    // Has no default parameter, so Default is left as TPropInfo sets it.
    template <class C, class G, class S>
    TPropInfo& Str(const QString& name, G get, S set, const QString& typeName = "string") {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::String;
        p.TypeName = typeName;
        // The conversion builds a QString of its own, so the getter may return a reference or
        // another type that converts.
        p.GetStr = [get](const TPersistent* o) { return QString(std::invoke(get, static_cast<const C*>(o))); };
        p.SetStr = [set](TPersistent* o, const QString& v) { std::invoke(set, static_cast<C*>(o), v); };
        return Add(std::move(p));
    }

    // A getter of a narrower type such as float works too, since its result is widened to double.
    template <class C, class G, class S>
    TPropInfo& Float(const QString& name, G get, S set, const QString& typeName = "Double") {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Float;
        p.TypeName = typeName;
        p.GetFloat = [get](const TPersistent* o) { return double(std::invoke(get, static_cast<const C*>(o))); };
        p.SetFloat = [set](TPersistent* o, double v) { std::invoke(set, static_cast<C*>(o), v); };
        return Add(std::move(p));
    }

    // A reference to another component; the setter takes a TComponent* of the declared class.
    template <class C, class T, class G, class S>
    TPropInfo& Ref(const QString& name, const TClassInfo* declared, G get, S set) {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Component;
        // Without a declared class the type is shown as the general TComponent, and ObjectClass
        // stays null.
        p.TypeName = declared ? declared->Name() : QString("TComponent");
        p.ObjectClass = declared;
        p.GetComp = [get](const TPersistent* o) -> TComponent* {
            return std::invoke(get, static_cast<const C*>(o));
        };
        p.SetComp = [set](TPersistent* o, TComponent* v) {
            // A component that is not a T arrives as nullptr, so to the setter a wrong class looks
            // the same as clearing the reference.
            std::invoke(set, static_cast<C*>(o), dynamic_cast<T*>(v));
        };
        return Add(std::move(p));
    }

    // Publishes a sub-object. No setter is installed: the object is reached through the getter and
    // changed in place, not replaced.
    template <class C, class G>
    TPropInfo& Object(const QString& name, const TClassInfo* declared, G get,
                      TPropKind kind = TPropKind::Class) {
        TPropInfo p;
        p.Name = name;
        p.Kind = kind;
        p.TypeName = declared ? declared->Name() : QString();
        p.ObjectClass = declared;
        // Takes a const owner but hands out a mutable sub-object, so the getter must be callable
        // on a const C.
        p.GetObject = [get](const TPersistent* o) -> TPersistent* {
            return std::invoke(get, static_cast<const C*>(o));
        };
        return Add(std::move(p));
    }

    // Publishes an event handler by type name and signature only; it is not streamed.
    TPropInfo& Method(const QString& name, const QString& typeName, const QString& signature);

private:
    QString name_;
    // Not owned; null for the root class.
    const TClassInfo* parent_;
    // Empty for a class that cannot be created by name.
    TFactory factory_;
    std::deque<TPropInfo> props_; // deque: references stay valid while classes publish more
};
