#include "StreamConverters.h"

#include "EStreamError.h"
#include "ResourceFile.h"
#include "TBinaryParser.h"
#include "TBinaryWriter.h"
#include "TTextParser.h"
#include "TTextWriter.h"

#include <sstream>

namespace {

void BinaryToText(TInputBuffer& in, TOutputBuffer& out) {
    TTextWriter writer(out);
    TBinaryParser(in, writer).Parse();
    out.Flush();
}

void TextToBinary(TInputBuffer& in, TOutputBuffer& out) {
    TBinaryWriter writer(out);
    TTextParser(in, writer).Parse();
    out.Flush();
}

// The class name of the root object of a binary stream, past a prefix if there is one.
std::string_view RootClassName(std::string_view binary) {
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
                at += 9;
                break;
            }
        }
    }
    if (at >= binary.size()) return {};
    const size_t length = static_cast<uint8_t>(binary[at]);
    return binary.substr(at + 1, length);
}

void WriteResource(std::ostream& out, std::string_view binary) {
    WriteResourceHeader(out, RootClassName(binary), static_cast<uint32_t>(binary.size()));
    out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
}

} // namespace

void BinaryToText(std::istream& in, std::ostream& out) {
    TInputBuffer input(in);
    TOutputBuffer output(out);
    BinaryToText(input, output);
}

std::string BinaryToText(std::string_view binary) {
    TInputBuffer input(binary);
    std::string text;
    TOutputBuffer output(text);
    BinaryToText(input, output);
    return text;
}

void TextToBinary(std::istream& in, std::ostream& out) {
    TInputBuffer input(in);
    TOutputBuffer output(out);
    TextToBinary(input, output);
}

std::string TextToBinary(std::string_view text) {
    TInputBuffer input(text);
    std::string binary;
    TOutputBuffer output(binary);
    TextToBinary(input, output);
    return binary;
}

void TextToResource(std::istream& in, std::ostream& out) {
    TInputBuffer input(in);
    std::string binary;
    TOutputBuffer output(binary);
    TextToBinary(input, output);
    WriteResource(out, binary);
    if (!out.flush()) throw EStreamError(kStreamWriteError);
}

std::string TextToResource(std::string_view text) {
    std::ostringstream out;
    WriteResource(out, TextToBinary(text));
    return std::move(out).str();
}
