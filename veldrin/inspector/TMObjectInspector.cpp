/*
 * Turns an object's published properties into text and edited text back into property values.
 * Inspect fills four parallel lists through ValueText, while ReadValue and WriteValue look a name
 * up afresh from the object last inspected. Both throw EPropertyNotFound while no object is set.
 * Component references are worked out against the root, so that has to be set first for undotted
 * names to be found. The lists are a snapshot: WriteValue does not refresh them, and a new Inspect
 * is needed to list the changed value.
 */
#include "TMObjectInspector.h"

#include "EComponentError.h"
#include "TComponent.h"
#include "TPersistent.h"
#include "TPropertyPath.h"
#include "TPropertyText.h"
#include "TPropertyValues.h"

#include <QApplication>
#include <QWidget>

namespace {
[[noreturn]] void InvalidValue() {
    throw EInvalidPropertyValue("Invalid property value");
}

// Bit i stands for EnumNames[i], so bits = 5 lists the first and third names, and 0 gives "[]".
// Stopping at 63 keeps the shift off the sign bit of int64_t.
QString SetText(const TPropInfo& prop, int64_t bits) {
    QStringList members;
    for (int i = 0; i < prop.EnumNames.size() && i < 63; ++i)
        if (bits & (int64_t(1) << i)) members << prop.EnumNames[i];
    return "[" + members.join(",") + "]";
}

QString OrdinalText(const TPropInfo& prop, int64_t v) {
    switch (prop.Kind) {
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
        // A value outside the names, negative ones included, falls through to its decimal form
        // instead of indexing past the list.
        if (v >= 0 && v < prop.EnumNames.size()) return prop.EnumNames[int(v)];
        return QString::number(v);
    case TPropKind::Set:
        return SetText(prop, v);
    default:
        return QString::number(v);
    }
}

// Takes the form SetText writes: "[a, b]" gives the members a and b, and "[]" an empty set. Member
// names are not matched against the property here.
TStreamValue SetValue(const QString& text) {
    QString inner = text.trimmed();
    if (!inner.startsWith('[') || !inner.endsWith(']')) InvalidValue();
    inner = inner.mid(1, inner.size() - 2);
    std::vector<std::string> members;
    for (const QString& m : inner.split(',', Qt::SkipEmptyParts))
        members.push_back(m.trimmed().toStdString());
    return TStreamValue::FromSet(std::move(members));
}
} // namespace

void TMObjectInspector::Clear() {
    object_ = nullptr;
    names_.clear();
    types_.clear();
    values_.clear();
    infos_.clear();
}

void TMObjectInspector::Inspect(TPersistent* object) {
    Clear();
    object_ = object;
    if (!object) return;
    for (const TPropInfo* prop : object->ClassInfo().AllProperties()) {
        // A filtered property is skipped before any list grows, so one index means the same
        // property in all four.
        if (!(filter_ & PropKindBit(prop->Kind))) continue;
        names_ << prop->Name;
        types_ << prop->TypeName;
        values_ << ValueText(object, *prop);
        infos_ << (prop->Kind == TPropKind::Method ? prop->MethodSignature : QString());
    }
}

QString TMObjectInspector::ValueText(const TPersistent* object, const TPropInfo& prop) const {
    if (prop.IsOrdinal()) {
        if (!prop.GetOrd) return {};
        const int64_t v = prop.GetOrd(object);
        // Colours and cursors read best by their names (clRed, crHandPoint).
        if (prop.Kind == TPropKind::Integer)
            return TPropertyText::ToText(TPropertyValues::CurrentValue(object, prop, root_));
        return OrdinalText(prop, v);
    }
    switch (prop.Kind) {
    case TPropKind::String:
        return prop.GetStr ? prop.GetStr(object) : QString();
    case TPropKind::Float:
        // Fifteen significant digits hide binary rounding: 0.1 reads "0.1", not
        // "0.10000000000000001".
        return prop.GetFloat ? QString::number(prop.GetFloat(object), 'g', 15) : QString();
    case TPropKind::Component:
        return prop.GetComp ? TPropertyValues::ReferenceName(prop.GetComp(object), root_)
                            : QString();
    case TPropKind::Class:
    case TPropKind::Collection: {
        const TPersistent* sub = prop.GetObject ? prop.GetObject(object) : nullptr;
        return sub ? "(" + sub->ClassName() + ")" : QString();
    }
    case TPropKind::Method:
        return {};
    default:
        return {};
    }
}

const TPropInfo* TMObjectInspector::FindProperty(const QString& name) const {
    return object_ ? object_->ClassInfo().FindProperty(name) : nullptr;
}

QString TMObjectInspector::TypeName(const QString& name) const {
    const TPropInfo* prop = FindProperty(name);
    return prop ? prop->TypeName : QString();
}

QStringList TMObjectInspector::ReadValue(const QString& name) const {
    if (!object_) throw EPropertyNotFound(FormatMessage("Property %s does not exist", {name}));
    // Sub-objects and event handlers are no values a path reaches; they read as listed.
    if (const TPropInfo* own = FindProperty(name);
        own && (own->Kind == TPropKind::Class || own->Kind == TPropKind::Method))
        return {ValueText(object_, *own)};
    const TPropertyTarget target = ResolvePropertyPath(object_, name);
    const TPropInfo& prop = *target.Prop;
    // Unlike ValueText, this gives an Integer property as a plain number even where the listing
    // shows a colour name. Without a getter the value counts as 0.
    if (prop.IsOrdinal()) return {OrdinalText(prop, prop.GetOrd ? prop.GetOrd(target.Object) : 0)};
    return {ValueText(target.Object, prop)};
}

// Null means either "no component" or "not found"; a caller that must tell them apart has to look
// at the text again, as WriteValue does.
TComponent* TMObjectInspector::ComponentByName(const QString& name) const {
    const QString n = name.trimmed();
    if (n.isEmpty() || n.compare("nil", Qt::CaseInsensitive) == 0) return nullptr;
    const int dot = n.indexOf('.');
    if (dot < 0) return root_ ? root_->FindComponent(n) : nullptr;
    const QString formName = n.left(dot);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TComponent*>(w);
        // The first form with a matching name decides the result, even if it owns no such
        // component.
        if (form && form->Name().compare(formName, Qt::CaseInsensitive) == 0)
            return form->FindComponent(n.mid(dot + 1));
    }
    return nullptr;
}

void TMObjectInspector::WriteValue(const QString& name, const QStringList& lines) {
    if (!object_) throw EPropertyNotFound(FormatMessage("Property %s does not exist", {name}));
    const TPropertyTarget target = ResolvePropertyPath(object_, name);
    const TPropInfo& prop = *target.Prop;
    const QString text = lines.join("\n");
    // value(0) yields an empty string for an empty list. Only String properties use the lines
    // after the first.
    const QString one = lines.value(0).trimmed();
    switch (prop.Kind) {
    case TPropKind::Integer: {
        bool ok = false;
        const qlonglong v = one.toLongLong(&ok);
        // Text that is no decimal number goes on as an identifier, which lets "clRed" be entered
        // as well as 255.
        TPropertyValues::Apply(target.Object, prop,
                               ok ? TStreamValue::FromInteger(v)
                                  : TStreamValue::FromIdent(one.toStdString()));
        return;
    }
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
        TPropertyValues::Apply(target.Object, prop, TStreamValue::FromIdent(one.toStdString()));
        return;
    case TPropKind::Set:
        TPropertyValues::Apply(target.Object, prop, SetValue(one));
        return;
    case TPropKind::String:
        TPropertyValues::Apply(target.Object, prop, TStreamValue::FromString(text.toStdString()));
        return;
    case TPropKind::Float: {
        bool ok = false;
        const double v = one.toDouble(&ok);
        if (!ok) InvalidValue();
        TPropertyValues::Apply(target.Object, prop, TStreamValue::FromExtended(v));
        return;
    }
    case TPropKind::Component: {
        if (!prop.SetComp) InvalidValue();
        TComponent* c = ComponentByName(one);
        // Empty text and "nil" clear the reference; any other text that finds nothing is an error,
        // so a mistyped name leaves the old reference in place.
        if (!c && !one.isEmpty() && one.compare("nil", Qt::CaseInsensitive) != 0) InvalidValue();
        // The class is checked before the setter runs, since SetComp receives just a TComponent
        // pointer.
        if (c && prop.ObjectClass && !c->InheritsFrom(*prop.ObjectClass)) InvalidValue();
        prop.SetComp(target.Object, c);
        return;
    }
    // Sub-objects, collections and event handlers cannot be assigned from text.
    default:
        InvalidValue();
    }
}
