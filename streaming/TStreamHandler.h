#pragma once

#include "StreamTypes.h"
#include "TExtended.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Receives an object tree as a sequence of events, in stream order. Both readers (binary and
// text) produce these events and both writers consume them, so each reader meets each writer
// without a tree in memory; the tree model builds from them and replays into them.
//
// An object: BeginObject, its properties, EndProperties, its child objects, EndObject.
// A property: BeginProperty, then exactly one value. A list value: BeginList, values, EndList.
// A collection: BeginCollection, then per item BeginItem, properties, EndItem; EndCollection.
// Identifiers include True, False, nil and Null.
class TStreamHandler {
public:
    virtual ~TStreamHandler() = default;

    virtual void BeginObject(const TObjectHeader& header) = 0;
    virtual void EndProperties() = 0;
    virtual void EndObject() = 0;
    virtual void BeginProperty(std::string_view name) = 0;

    virtual void IntegerValue(int64_t value) = 0;
    virtual void ExtendedValue(const TExtended& value) = 0;
    virtual void SingleValue(float value) = 0;
    virtual void CurrencyValue(int64_t amountTimes10000) = 0;
    virtual void DateValue(double value) = 0;
    virtual void StringValue(TStringEncoding encoding, std::string_view data) = 0;
    virtual void IdentValue(std::string_view name) = 0;
    virtual void SetValue(std::span<const std::string> members) = 0;
    virtual void BinaryValue(std::string_view bytes) = 0;
    virtual void BeginList() = 0;
    virtual void EndList() = 0;
    virtual void BeginCollection() = 0;
    virtual void BeginItem(std::optional<int64_t> index) = 0;
    virtual void EndItem() = 0;
    virtual void EndCollection() = 0;
};
