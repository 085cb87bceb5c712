/*
 * Converts published properties to stream values and back through the accessors of TPropInfo.
 * StoredValue and CurrentValue share OrdinalValue for the ordinal kinds and ReferenceName for
 * references; they differ in that the first leaves out what need not be written. Apply goes the
 * other way, checks the value against the kind of the property, and throws EInvalidPropertyValue
 * when they do not fit.
 */
#include "TPropertyValues.h"

#include "EComponentError.h"
#include "TComponent.h"
#include "TIdentMaps.h"

#include <cmath>

namespace {
std::string Utf8(const QString& s) { return s.toStdString(); }

int IndexOfNoCase(const QStringList& list, const QString& text) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

[[noreturn]] void InvalidValue() { throw EInvalidPropertyValue("Invalid property value"); }

TStreamValue OrdinalValue(const TPropInfo& prop, int64_t v) {
    switch (prop.Kind) {
    case TPropKind::Boolean: return TStreamValue::FromBoolean(v != 0);
    case TPropKind::Enumeration:
        // The value is the index into EnumNames; one outside the list is given as a plain number.
        if (v >= 0 && v < prop.EnumNames.size()) return TStreamValue::FromIdent(Utf8(prop.EnumNames[int(v)]));
        return TStreamValue::FromInteger(v);
    case TPropKind::Set: {
        std::vector<std::string> members;
        // Bit i stands for EnumNames[i], so a mask of 5 gives the first and third names. Stopping
        // at 62 keeps the shift clear of the sign bit.
        for (int i = 0; i < prop.EnumNames.size() && i < 63; ++i)
            if (v & (int64_t(1) << i)) members.push_back(Utf8(prop.EnumNames[i]));
        return TStreamValue::FromSet(std::move(members));
    }
    default:
        // Some integer types have named values, looked up by type name; a value without a name
        // stays a number.
        if (auto ident = TIdentMaps::IntToIdent(prop.TypeName, v)) return TStreamValue::FromIdent(Utf8(*ident));
        return TStreamValue::FromInteger(v);
    }
}

// The reverse of OrdinalValue. Names are matched without regard to case, and nothing is returned
// for a value that does not fit: InvalidValue throws and never comes back, so no case falls
// through into the next.
int64_t OrdinalFrom(const TPropInfo& prop, const TStreamValue& value) {
    const QString ident = QString::fromStdString(value.Text);
    switch (prop.Kind) {
    case TPropKind::Boolean:
        if (value.Kind == TValueKind::Ident) {
            if (ident.compare("True", Qt::CaseInsensitive) == 0) return 1;
            if (ident.compare("False", Qt::CaseInsensitive) == 0) return 0;
        }
        InvalidValue();
    case TPropKind::Enumeration: {
        if (value.Kind != TValueKind::Ident) InvalidValue();
        const int i = IndexOfNoCase(prop.EnumNames, ident);
        if (i < 0) InvalidValue();
        return i;
    }
    case TPropKind::Set: {
        if (value.Kind != TValueKind::Set) InvalidValue();
        int64_t bits = 0;
        for (const std::string& m : value.Members) {
            const int i = IndexOfNoCase(prop.EnumNames, QString::fromStdString(m));
            // The same limit as in OrdinalValue, so a set that is read can be written again.
            if (i < 0 || i >= 63) InvalidValue();
            bits |= int64_t(1) << i;
        }
        return bits;
    }
    default: {
        int64_t v = 0;
        if (value.Kind == TValueKind::Integer) {
            // Accepts the signed and unsigned 32-bit ranges together. A number above INT32_MAX is
            // taken as the same bits signed: 4294967295 becomes -1, while 2147483647 stays as it
            // is.
            if (value.Integer < INT32_MIN || value.Integer > int64_t(UINT32_MAX)) InvalidValue();
            // Colours and other 32-bit values may be written unsigned.
            v = value.Integer > INT32_MAX ? int64_t(int32_t(uint32_t(value.Integer))) : value.Integer;
        } else if (value.Kind != TValueKind::Ident) {
            InvalidValue();
        } else if (auto known = TIdentMaps::IdentToInt(prop.TypeName, ident)) {
            v = *known;
        } else {
            InvalidValue();
        }
        // Checked after the conversion, so named and unsigned values are held to the same limits
        // as plain ones.
        if (prop.Range && (v < prop.Range->first || v > prop.Range->second)) InvalidValue();
        return v;
    }
    }
}

double FloatFrom(const TStreamValue& value) {
    switch (value.Kind) {
    case TValueKind::Integer: return double(value.Integer);
    case TValueKind::Extended: return double(value.Extended.ToLongDouble());
    case TValueKind::Single:
    case TValueKind::Date: return value.Float;
    // Currency is a whole number of ten-thousandths: 12500 is 1.25.
    case TValueKind::Currency: return double(value.Integer) / 10000.0;
    default: InvalidValue();
    }
}
} // namespace

namespace TPropertyValues {

// With root Diagram, a Pump owned by Diagram is written "Pump", and one owned by Sheet1 is written
// "Sheet1.Pump". Only one level of owner is ever added. A null or unnamed target, or an owner that
// is missing or unnamed, gives an empty string, which the callers treat as no reference.
QString ReferenceName(const TComponent* target, const TComponent* root) {
    if (!target || target->Name().isEmpty()) return {};
    if (target->Owner() == root || target == root) return target->Name();
    const TComponent* owner = target->Owner();
    if (!owner || owner->Name().isEmpty()) return {};
    return owner->Name() + "." + target->Name();
}

std::optional<TStreamValue> StoredValue(const TPersistent* object, const TPropInfo& prop,
                                        const TComponent* root) {
    // The property's own stored rule comes first, so a value it rules out is not written even when
    // it differs from the default.
    if (!prop.IsStoredFor(object)) return std::nullopt;
    if (prop.IsOrdinal()) {
        if (!prop.GetOrd) return std::nullopt;
        const int64_t v = prop.GetOrd(object);
        // An ordinal property that declares no default is written whatever its value, zero
        // included.
        if (prop.Default && v == *prop.Default) return std::nullopt;
        return OrdinalValue(prop, v);
    }
    switch (prop.Kind) {
    case TPropKind::String: {
        const QString text = prop.GetStr(object);
        if (text.isEmpty()) return std::nullopt;
        return TStreamValue::FromString(Utf8(text));
    }
    case TPropKind::Float: {
        const double v = prop.GetFloat(object);
        // Floats have no declared default; zero plays that part, as the empty text does for
        // strings.
        if (v == 0) return std::nullopt;
        return TStreamValue::FromExtended(v);
    }
    case TPropKind::Component: {
        const QString name = ReferenceName(prop.GetComp(object), root);
        if (name.isEmpty()) return std::nullopt;
        return TStreamValue::FromIdent(Utf8(name));
    }
    default: return std::nullopt;
    }
}

TStreamValue CurrentValue(const TPersistent* object, const TPropInfo& prop, const TComponent* root) {
    // An ordinal property without a getter reads as 0 here, where StoredValue leaves it out.
    if (prop.IsOrdinal()) return OrdinalValue(prop, prop.GetOrd ? prop.GetOrd(object) : 0);
    switch (prop.Kind) {
    case TPropKind::String: return TStreamValue::FromString(Utf8(prop.GetStr(object)));
    case TPropKind::Float: return TStreamValue::FromExtended(prop.GetFloat(object));
    case TPropKind::Component: {
        const QString name = ReferenceName(prop.GetComp(object), root);
        return TStreamValue::FromIdent(name.isEmpty() ? "nil" : Utf8(name));
    }
    default: return TStreamValue::FromIdent("nil");
    }
}

std::optional<QString> Apply(TPersistent* object, const TPropInfo& prop, const TStreamValue& value) {
    // References skip this test; a missing SetComp is looked for in their own case below.
    if (prop.IsReadOnly() && prop.Kind != TPropKind::Component) InvalidValue();
    if (prop.IsOrdinal()) {
        // The conversion throws before the setter is called, so a bad value leaves the object as
        // it was.
        prop.SetOrd(object, OrdinalFrom(prop, value));
        return std::nullopt;
    }
    switch (prop.Kind) {
    case TPropKind::String:
        if (value.Kind != TValueKind::String) InvalidValue();
        prop.SetStr(object, QString::fromStdString(value.ToUtf8()));
        return std::nullopt;
    case TPropKind::Float: prop.SetFloat(object, FloatFrom(value)); return std::nullopt;
    case TPropKind::Component:
        if (value.Kind != TValueKind::Ident || !prop.SetComp) InvalidValue();
        // The name nil needs no lookup, so the reference is cleared at once. Any other name is
        // returned with the object untouched.
        if (QString::fromStdString(value.Text).compare("nil", Qt::CaseInsensitive) == 0) {
            prop.SetComp(object, nullptr);
            return std::nullopt;
        }
        return QString::fromStdString(value.Text);
    default: InvalidValue();
    }
}

} // namespace TPropertyValues
