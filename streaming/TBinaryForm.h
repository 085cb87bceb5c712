#pragma once

#include "TStreamHandler.h"

#include <string>
#include <vector>

// Hands events on to another handler as the binary form would give them back once written and
// read again, without the binary form: names, identifiers and set members cut at 255 bytes; the
// identifiers False, True, nil and (outside a list) Null spelled as the binary reader spells
// them; a string of ASCII text, or of any text not marked UTF-8, given as Ansi; a wide string cut
// to whole characters; a set cut at an empty member; an object's flags cut to their four bits and
// its position kept only with the position flag. A text file read through it gives a reader the
// very events of its binary form, in the memory of one event.
class TBinaryForm : public TStreamHandler {
public:
    explicit TBinaryForm(TStreamHandler& next) : next_(next) {}

    void BeginObject(const TObjectHeader& header) override;
    void EndProperties() override { next_.EndProperties(); }
    void EndObject() override;
    void BeginProperty(std::string_view name) override;

    void IntegerValue(int64_t value) override { next_.IntegerValue(value); }
    void ExtendedValue(const TExtended& value) override { next_.ExtendedValue(value); }
    void SingleValue(float value) override { next_.SingleValue(value); }
    void CurrencyValue(int64_t amountTimes10000) override {
        next_.CurrencyValue(amountTimes10000);
    }
    void DateValue(double value) override { next_.DateValue(value); }
    void StringValue(TStringEncoding encoding, std::string_view data) override;
    void IdentValue(std::string_view name) override;
    void SetValue(std::span<const std::string> members) override;
    void BinaryValue(std::string_view bytes) override { next_.BinaryValue(bytes); }
    void BeginList() override;
    void EndList() override;
    void BeginCollection() override { next_.BeginCollection(); }
    void BeginItem(std::optional<int64_t> index) override;
    void EndItem() override;
    void EndCollection() override { next_.EndCollection(); }

private:
    TStreamHandler& next_;
    std::vector<bool> inList_; // per open object, item or list: whether it is a list
    TObjectHeader header_;
    std::vector<std::string> members_;
};
