/*
 * Converts between the text and binary forms by connecting a parser directly to a handler: the
 * parser reads the input and calls the handler for each element it meets. Which handler is plugged
 * in decides the result: a writer for the other form, a filter in front of the caller's handler,
 * or one that ignores everything. The resource variants collect the binary form first, since its
 * header needs the class name and length.
 */
#include "StreamConverters.h"

#include "EStreamError.h"
#include "ResourceFile.h"
#include "TBinaryParser.h"
#include "TBinaryForm.h"
#include "TBinaryWriter.h"
#include "TTextParser.h"
#include "TTextWriter.h"

#include <sstream>

namespace {

// Reads one form with TParser and writes the other with TWriter.
template <typename TParser, typename TWriter> void Convert(TInputBuffer& in, TOutputBuffer& out) {
    // The writer comes first because the parser is given it as the receiver of its events.
    TWriter writer(out);
    TParser(in, writer).Parse();
    // The string variant reads its result while the output buffer still exists, so whatever is
    // buffered must be pushed out here.
    out.Flush();
}

template <typename TParser, typename TWriter>
void ConvertStream(std::istream& in, std::ostream& out) {
    TInputBuffer input(in);
    TOutputBuffer output(out);
    Convert<TParser, TWriter>(input, output);
}

template <typename TParser, typename TWriter> std::string ConvertString(std::string_view in) {
    TInputBuffer input(in);
    std::string result;
    TOutputBuffer output(result);
    Convert<TParser, TWriter>(input, output);
    return result;
}

// The class name of the root object of a binary stream, past a prefix if there is one.
std::string_view RootClassName(std::string_view binary) {
    // Starts at 4, just past the signature. With a prefix byte F2 at 4, the child position flag is
    // set, so a vaInt8 tag sits at 5 and its value at 6; adding 2 to 5 gives 7, where the length
    // of the class name stands.
    size_t at = sizeof kSignature;
    if (at < binary.size() && (static_cast<uint8_t>(binary[at]) & kPrefixMask) == kPrefixMask) {
        const bool hasPosition = binary[at] & kFlagChildPos;
        ++at;
        if (hasPosition && at < binary.size()) {
            switch (static_cast<uint8_t>(binary[at])) {
            case vaInt8:
                at += 2;
                break;
            case vaInt16:
                at += 3;
                break;
            case vaInt32:
                at += 5;
                break;
            default:
                // A tag byte and eight bytes of value, as for vaInt64.
                at += 9;
                break;
            }
        }
    }
    // A stream too short to hold a class name gives an empty resource name.
    if (at >= binary.size()) return {};
    const size_t length = static_cast<uint8_t>(binary[at]);
    // at + 1 is at most the size here, so substr cannot throw; a length beyond the end is cut to
    // what is there.
    return binary.substr(at + 1, length);
}

void WriteResource(std::ostream& out, std::string_view binary) {
    WriteResourceHeader(out, RootClassName(binary), static_cast<uint32_t>(binary.size()));
    out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
}

} // namespace

void BinaryToText(std::istream& in, std::ostream& out) {
    ConvertStream<TBinaryParser, TTextWriter>(in, out);
}

std::string BinaryToText(std::string_view binary) {
    return ConvertString<TBinaryParser, TTextWriter>(binary);
}

void TextToBinary(std::istream& in, std::ostream& out) {
    ConvertStream<TTextParser, TBinaryWriter>(in, out);
}

std::string TextToBinary(std::string_view text) {
    return ConvertString<TTextParser, TBinaryWriter>(text);
}

void TextToResource(std::istream& in, std::ostream& out) {
    TInputBuffer input(in);
    // Unlike the plain conversion, this one holds the complete binary form in memory. An error in
    // the text therefore throws before anything reaches out.
    std::string binary;
    TOutputBuffer output(binary);
    Convert<TTextParser, TBinaryWriter>(input, output);
    WriteResource(out, binary);
    // Flushing brings out write failures that the stream's own buffering would otherwise hide
    // until later.
    if (!out.flush()) throw EStreamError(kStreamWriteError);
}

std::string TextToResource(std::string_view text) {
    std::ostringstream out;
    WriteResource(out, TextToBinary(text));
    return std::move(out).str();
}

void TextToBinaryEvents(std::istream& in, TStreamHandler& handler) {
    TInputBuffer input(in);
    // Sits between parser and handler, so the handler gets names, strings and sets as a binary
    // round trip would leave them.
    TBinaryForm binary(handler);
    TTextParser(input, binary).Parse();
}

namespace {
// Discards every event, so that running the parser has no effect but the exceptions it throws.
class TIgnoredEvents final : public TStreamHandler {
public:
    void BeginObject(const TObjectHeader&) override {}
    void EndProperties() override {}
    void EndObject() override {}
    void BeginProperty(std::string_view) override {}
    void IntegerValue(int64_t) override {}
    void ExtendedValue(const TExtended&) override {}
    void SingleValue(float) override {}
    void CurrencyValue(int64_t) override {}
    void DateValue(double) override {}
    void StringValue(TStringEncoding, std::string_view) override {}
    void IdentValue(std::string_view) override {}
    void SetValue(std::span<const std::string>) override {}
    void BinaryValue(std::string_view) override {}
    void BeginList() override {}
    void EndList() override {}
    void BeginCollection() override {}
    void BeginItem(std::optional<int64_t>) override {}
    void EndItem() override {}
    void EndCollection() override {}
};
} // namespace

void CheckText(std::istream& in) {
    TInputBuffer input(in);
    TIgnoredEvents ignored;
    TTextParser(input, ignored).Parse();
}
