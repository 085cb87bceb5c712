#pragma once

#include "TStreamHandler.h"
#include "TStreamObject.h"

#include <vector>

// Builds an object tree from the events of a reader.
class TTreeBuilder : public TStreamHandler {
public:
    TStreamObject& Root() { return root_; }

    void BeginObject(const TObjectHeader& header) override;
    void EndProperties() override {}
    void EndObject() override { frames_.pop_back(); }
    void BeginProperty(std::string_view name) override;

    void IntegerValue(int64_t value) override;
    void ExtendedValue(const TExtended& value) override;
    void SingleValue(float value) override;
    void CurrencyValue(int64_t amountTimes10000) override;
    void DateValue(double value) override;
    void StringValue(TStringEncoding encoding, std::string_view data) override;
    void IdentValue(std::string_view name) override;
    void SetValue(std::span<const std::string> members) override;
    void BinaryValue(std::string_view bytes) override;
    void BeginList() override;
    void EndList() override { frames_.pop_back(); }
    void BeginCollection() override;
    void BeginItem(std::optional<int64_t> index) override;
    void EndItem() override { frames_.pop_back(); }
    void EndCollection() override { frames_.pop_back(); }

private:
    enum class TFrameKind { Object, Property, List, Collection, Item };
    struct TFrame {
        TFrameKind Kind;
        void* Node; // the object, the property's value, the list or collection, or the item
    };

    // The value the next value event fills: a property's or the next of a list.
    TStreamValue& NewValue();
    std::vector<TStreamProperty>& OpenProperties();

    TStreamObject root_;
    std::vector<TFrame> frames_;
};
