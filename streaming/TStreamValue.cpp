/*
 * Makes property values of the different kinds and destroys nested ones without recursion. A
 * factory gets a value with its Kind set from Make and fills the fields that kind uses; the others
 * keep their defaults. Lists nest values directly and collections nest them through the properties
 * of their items, so the destructor flattens both into one work list.
 */
#include "TStreamValue.h"

#include "TStreamItem.h"
#include "Unicode.h"

namespace {

// Moves the values nested in value into pending, leaving value without nesting.
void Detach(TStreamValue& value, std::vector<TStreamValue>& pending) {
    for (TStreamValue& nested : value.Values)
        pending.push_back(std::move(nested));
    // The elements left here have been moved from, so destroying them finds nothing nested and
    // goes no deeper.
    value.Values.clear();
    for (TStreamItem& item : value.Items) {
        for (TStreamProperty& property : item.Properties)
            pending.push_back(std::move(property.Value));
    }
    value.Items.clear();
}

TStreamValue Make(TValueKind kind) {
    TStreamValue value;
    value.Kind = kind;
    return value;
}

} // namespace

// These members are defined here because the header only declares TStreamItem, and a vector of it
// needs the complete type to be destroyed or moved.
TStreamValue::TStreamValue() = default;
TStreamValue::TStreamValue(TStreamValue&&) noexcept = default;
TStreamValue& TStreamValue::operator=(TStreamValue&&) noexcept = default;

TStreamValue::~TStreamValue() {
    if (Values.empty() && Items.empty()) return;
    std::vector<TStreamValue> pending;
    Detach(*this, pending);
    while (!pending.empty()) {
        // Moved out before the pop, because Detach appends to pending and a reference into it
        // could dangle when it grows.
        TStreamValue last = std::move(pending.back());
        pending.pop_back();
        Detach(last, pending);
    }
}

TStreamValue TStreamValue::FromInteger(int64_t value) {
    TStreamValue result = Make(TValueKind::Integer);
    result.Integer = value;
    return result;
}

TStreamValue TStreamValue::FromIdent(std::string_view name) {
    TStreamValue result = Make(TValueKind::Ident);
    result.Text = name;
    return result;
}

TStreamValue TStreamValue::FromBoolean(bool value) {
    return FromIdent(value ? "True" : "False");
}

TStreamValue TStreamValue::FromString(std::string_view text, TStringEncoding encoding) {
    TStreamValue result = Make(TValueKind::String);
    result.Text = text;
    result.Encoding = encoding;
    return result;
}

TStreamValue TStreamValue::FromSet(std::vector<std::string> members) {
    TStreamValue result = Make(TValueKind::Set);
    result.Members = std::move(members);
    return result;
}

TStreamValue TStreamValue::FromList(std::vector<TStreamValue> values) {
    TStreamValue result = Make(TValueKind::List);
    result.Values = std::move(values);
    return result;
}

TStreamValue TStreamValue::FromCollection(std::vector<TStreamItem> items) {
    TStreamValue result = Make(TValueKind::Collection);
    result.Items = std::move(items);
    return result;
}

// The bytes share Text with strings; Encoding keeps its default and says nothing about them.
TStreamValue TStreamValue::FromBinary(std::string_view bytes) {
    TStreamValue result = Make(TValueKind::Binary);
    result.Text = bytes;
    return result;
}

TStreamValue TStreamValue::FromExtended(long double value) {
    TStreamValue result = Make(TValueKind::Extended);
    result.Extended = TExtended::FromLongDouble(value);
    return result;
}

TStreamValue TStreamValue::FromSingle(float value) {
    TStreamValue result = Make(TValueKind::Single);
    result.Float = value;
    return result;
}

// The amount comes already scaled and is stored as it is: 12.5 is passed as 125000.
TStreamValue TStreamValue::FromCurrency(int64_t amountTimes10000) {
    TStreamValue result = Make(TValueKind::Currency);
    result.Integer = amountTimes10000;
    return result;
}

TStreamValue TStreamValue::FromDate(double value) {
    TStreamValue result = Make(TValueKind::Date);
    result.Float = value;
    return result;
}

// Kind is not checked, so the caller must know that this is a string value.
std::string TStreamValue::ToUtf8() const {
    switch (Encoding) {
    case TStringEncoding::Ansi:
        return Latin1ToUtf8(Text);
    case TStringEncoding::Wide:
        return Utf16LeToUtf8(Text);
    case TStringEncoding::Utf8:
        break;
    }
    return MendUtf8(Text);
}
