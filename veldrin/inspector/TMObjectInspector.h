#pragma once

#include "TPropInfo.h"

#include <QString>
#include <QStringList>

class TPersistent;
class TComponent;

// A set of property kinds: a bit per TPropKind.
using TPropKinds = unsigned;
constexpr TPropKinds PropKindBit(TPropKind kind) {
    return 1u << unsigned(kind);
}
// Every kind but event handlers: what the Properties tab shows.
constexpr TPropKinds kPropertyKinds = ~PropKindBit(TPropKind::Method);
// Event handlers only: what the Events tab shows.
constexpr TPropKinds kEventKinds = PropKindBit(TPropKind::Method);

// Reads and writes the published properties of one object by name, over the property registry.
// Inspect() lists the properties of the filtered kinds as four parallel lists (names, type names,
// value texts, additional info); the value of one property is exchanged as lines.
//
//   TMObjectInspector oi;
//   oi.SetFilter(kPropertyKinds);
//   oi.Inspect(gate);
//   oi.WriteValue("InvertOut", {"True"}); // through the property's setter
class TMObjectInspector {
public:
    // Component references are named relative to root: "LogicLine6", or "LogicForm.PopupMenu1"
    // for a component of another form.
    void SetRoot(TComponent* root) { root_ = root; }
    TComponent* Root() const { return root_; }

    void SetFilter(TPropKinds kinds) { filter_ = kinds; }
    TPropKinds Filter() const { return filter_; }

    void Inspect(TPersistent* object);
    TPersistent* InspectedObject() const { return object_; }
    // Forgets the inspected object (it is going away).
    void Clear();

    int Count() const { return int(names_.size()); }
    const QStringList& Names() const { return names_; }
    const QStringList& Types() const { return types_; }
    const QStringList& Values() const { return values_; }
    const QStringList& Infos() const { return infos_; }

    // The property of the inspected object, of any kind; none when it publishes no such name.
    const TPropInfo* FindProperty(const QString& name) const;
    QString TypeName(const QString& name) const;
    // One line for a single value: ordinals and colours as decimal integers, enumerations and
    // Booleans by name, sets as [a,b], floats as numbers, component references by name. A
    // sub-object reads as its class name in brackets. Raises "Property %s does not exist".
    QStringList ReadValue(const QString& name) const;
    // Converts the lines and assigns them through the property's setter. Raises "Invalid property
    // value" when they do not suit the property; the setter's own errors pass through.
    void WriteValue(const QString& name, const QStringList& lines);

    // The text a property's value is listed with.
    QString ValueText(const TPersistent* object, const TPropInfo& prop) const;
    // The component a reference names, as ReadValue names it; none for an empty name or "nil".
    TComponent* ComponentByName(const QString& name) const;

private:
    TComponent* root_ = nullptr;
    TPropKinds filter_ = kPropertyKinds;
    TPersistent* object_ = nullptr;
    QStringList names_, types_, values_, infos_;
};
