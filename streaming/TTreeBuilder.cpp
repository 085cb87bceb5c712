/*
 * Builds the tree in place: each new object, property, list element or item is appended to its
 * container, and the stack keeps a raw pointer to the node being filled. Value events ask NewValue
 * for the slot to write, which also closes a property, so only objects, lists, collections and
 * items are popped by their End events. The frame kind decides which type a pointer is cast back
 * to, so events must arrive properly nested.
 */
#include "TTreeBuilder.h"

void TTreeBuilder::BeginObject(const TObjectHeader& header) {
    TStreamObject* object = &root_;
    if (!frames_.empty()) {
        // Growing the vector may move earlier siblings, but those are already closed and no frame
        // points to them. A nested object may begin only while an object is on top.
        auto& children = static_cast<TStreamObject*>(frames_.back().Node)->Children;
        object = &children.emplace_back();
    }
    object->Flags = header.Flags;
    object->Position = header.Position;
    object->ClassName = header.ClassName;
    object->Name = header.Name;
    frames_.push_back({TFrameKind::Object, object});
}

void TTreeBuilder::BeginProperty(std::string_view name) {
    TStreamProperty& property = OpenProperties().emplace_back();
    property.Name = name;
    frames_.push_back({TFrameKind::Property, &property.Value});
}

void TTreeBuilder::IntegerValue(int64_t value) {
    NewValue() = TStreamValue::FromInteger(value);
}

void TTreeBuilder::ExtendedValue(const TExtended& value) {
    TStreamValue& target = NewValue();
    target.Kind = TValueKind::Extended;
    target.Extended = value;
}

void TTreeBuilder::SingleValue(float value) {
    NewValue() = TStreamValue::FromSingle(value);
}

void TTreeBuilder::CurrencyValue(int64_t amountTimes10000) {
    NewValue() = TStreamValue::FromCurrency(amountTimes10000);
}

void TTreeBuilder::DateValue(double value) {
    NewValue() = TStreamValue::FromDate(value);
}

void TTreeBuilder::StringValue(TStringEncoding encoding, std::string_view data) {
    NewValue() = TStreamValue::FromString(data, encoding);
}

void TTreeBuilder::IdentValue(std::string_view name) {
    NewValue() = TStreamValue::FromIdent(name);
}

void TTreeBuilder::SetValue(std::span<const std::string> members) {
    NewValue() = TStreamValue::FromSet({members.begin(), members.end()});
}

void TTreeBuilder::BinaryValue(std::string_view bytes) {
    NewValue() = TStreamValue::FromBinary(bytes);
}

void TTreeBuilder::BeginList() {
    TStreamValue& list = NewValue();
    // The property's frame is already gone here, so the list's frame replaces it and EndList needs
    // just one pop.
    list.Kind = TValueKind::List;
    frames_.push_back({TFrameKind::List, &list});
}

void TTreeBuilder::BeginCollection() {
    TStreamValue& collection = NewValue();
    collection.Kind = TValueKind::Collection;
    frames_.push_back({TFrameKind::Collection, &collection});
}

void TTreeBuilder::BeginItem(std::optional<int64_t> index) {
    auto& items = static_cast<TStreamValue*>(frames_.back().Node)->Items;
    TStreamItem& item = items.emplace_back();
    item.Index = index;
    frames_.push_back({TFrameKind::Item, &item});
}

TStreamValue& TTreeBuilder::NewValue() {
    // A copy, not a reference, because the pop below destroys the frame while its Node is still
    // needed.
    const TFrame top = frames_.back();
    if (top.Kind == TFrameKind::List)
        return static_cast<TStreamValue*>(top.Node)->Values.emplace_back();
    frames_.pop_back(); // the property has its value
    return *static_cast<TStreamValue*>(top.Node);
}

std::vector<TStreamProperty>& TTreeBuilder::OpenProperties() {
    const TFrame& top = frames_.back();
    // Items and objects both own properties; whatever is not an item is taken to be an object.
    if (top.Kind == TFrameKind::Item) return static_cast<TStreamItem*>(top.Node)->Properties;
    return static_cast<TStreamObject*>(top.Node)->Properties;
}
