#pragma once

#include "TOutputBuffer.h"
#include "TStreamHandler.h"

#include <vector>

// Writes the binary form, choosing each value's tag: integers in the fewest bytes, the special
// identifiers as their own tags, ASCII strings as short or long strings and other text as UTF-8.
// The signature goes out with the root object. Call Flush() on the buffer when done.
//
// Cases the bytes alone cannot tell apart are written so that they read back: Null directly
// inside a list is written as a plain identifier (tag 0 would end the list), and an object whose
// class name is empty or 240 bytes or longer gets a prefix byte even without flags (its length
// byte would read as the end of the object list or as a prefix).
class TBinaryWriter : public TStreamHandler {
public:
    explicit TBinaryWriter(TOutputBuffer& out) : out_(out) {}

    void BeginObject(const TObjectHeader& header) override;
    void EndProperties() override;
    void EndObject() override;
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
    void EndList() override;
    void BeginCollection() override;
    void BeginItem(std::optional<int64_t> index) override;
    void EndItem() override;
    void EndCollection() override;

private:
    void WriteShortString(std::string_view text);
    void WriteLong(TValueTag tag, std::string_view data);

    TOutputBuffer& out_;
    std::vector<bool> inList_; // per open object, list and item: whether values go into a list
};
