#pragma once

#include "TOutputBuffer.h"
#include "TStreamHandler.h"

#include <string>
#include <vector>

// Writes the text form: CR LF line ends, two blanks a nesting level, strings as quoted runs and
// "#" codes broken into lines of 64 characters, binary data as hexadecimal, 32 bytes a line.
class TTextWriter : public TStreamHandler {
public:
    explicit TTextWriter(TOutputBuffer& out) : out_(out) {}

    void BeginObject(const TObjectHeader& header) override;
    void EndProperties() override {}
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
    enum class TFrameKind { Object, Property, List, Collection, Item };
    struct TFrame {
        TFrameKind Kind;
        int Level; // the nesting level of the line the frame began on
    };

    // Starts a value where it belongs and returns the level of its line.
    int BeginValue();
    // Ends the line of a property whose value is complete.
    void EndValue();
    void NewLine(int level);
    void Indent(int level);
    void AppendInteger(int64_t value);
    void AppendIndex(int64_t index); // " [index]" after an object header or an item
    template <typename TFloat> void WriteFloat(TFloat value, std::string_view suffix);
    template <typename TUnits>
    void WriteString(const TUnits& units, unsigned printableMax, int level);
    template <typename TUnits>
    void WriteStringRuns(const TUnits& units, unsigned printableMax, int level);

    TOutputBuffer& out_;
    std::vector<TFrame> frames_;
    std::u16string units_;
};
