/*
 * Each event is turned into bytes at once and appended to the output buffer, in the layout
 * TBinaryParser reads. The only state kept is a stack of flags with one entry per open object,
 * list and item. It shows whether an object is the root and whether a value lands directly in a
 * list. Begin and End calls must therefore pair up, and values must arrive inside an open object.
 */
#include "TBinaryWriter.h"

#include "Unicode.h"

#include <algorithm>
#include <bit>
#include <cstring>

void TBinaryWriter::BeginObject(const TObjectHeader& header) {
    if (inList_.empty()) out_.Append(std::string_view(kSignature, sizeof kSignature));
    inList_.push_back(false);
    const uint8_t flags = header.Flags & 0x0F;
    // The test below needs the length as WriteShortString will write it, so it is clipped in the
    // same way.
    const size_t nameLength = std::min(header.ClassName.size(), kShortStringMax);
    if (flags != 0 || nameLength == 0 || nameLength >= kPrefixMask) {
        out_.PutByte(kPrefixMask | flags);
        // The position goes out as a tagged integer between prefix and class name, where
        // ReadObject looks for it.
        if (flags & kFlagChildPos) IntegerValue(header.Position);
    }
    WriteShortString(header.ClassName);
    WriteShortString(header.Name);
}

void TBinaryWriter::EndProperties() {
    // The flag stack is left alone because the object is still open for its children.
    out_.PutByte(0);
}

void TBinaryWriter::EndObject() {
    out_.PutByte(0);
    inList_.pop_back();
}

void TBinaryWriter::BeginProperty(std::string_view name) {
    WriteShortString(name);
}

// The smallest signed range that holds the value wins: -2 becomes vaInt8 FE, but 200 is beyond 127
// and becomes vaInt16 C8 00. Child positions and item indexes are written through here too.
void TBinaryWriter::IntegerValue(int64_t value) {
    if (value >= INT8_MIN && value <= INT8_MAX) {
        out_.PutByte(vaInt8);
        out_.AppendLittleEndian(static_cast<uint64_t>(value), 1);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        out_.PutByte(vaInt16);
        out_.AppendLittleEndian(static_cast<uint64_t>(value), 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        out_.PutByte(vaInt32);
        out_.AppendLittleEndian(static_cast<uint64_t>(value), 4);
    } else {
        out_.PutByte(vaInt64);
        out_.AppendLittleEndian(static_cast<uint64_t>(value), 8);
    }
}

void TBinaryWriter::ExtendedValue(const TExtended& value) {
    out_.PutByte(vaExtended);
    out_.Append(
        std::string_view(reinterpret_cast<const char*>(value.Bytes.data()), value.Bytes.size()));
}

void TBinaryWriter::SingleValue(float value) {
    out_.PutByte(vaSingle);
    out_.AppendLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

void TBinaryWriter::CurrencyValue(int64_t amountTimes10000) {
    out_.PutByte(vaCurrency);
    out_.AppendLittleEndian(static_cast<uint64_t>(amountTimes10000), 8);
}

void TBinaryWriter::DateValue(double value) {
    out_.PutByte(vaDate);
    out_.AppendLittleEndian(std::bit_cast<uint64_t>(value), 8);
}

void TBinaryWriter::StringValue(TStringEncoding encoding, std::string_view data) {
    if (encoding == TStringEncoding::Wide) {
        out_.PutByte(vaWString);
        // The length counts 16-bit units, and the data is cut to an even size to match it: 5 bytes
        // are written as 2 units, 4 bytes.
        out_.AppendLittleEndian(data.size() / 2, 4);
        out_.Append(data.substr(0, data.size() & ~size_t(1)));
        return;
    }
    // ASCII text has the same bytes in both encodings, so it takes the shorter tags and comes back
    // from the parser as Ansi.
    if (encoding == TStringEncoding::Utf8 && !IsAscii(data)) {
        WriteLong(vaUTF8String, data);
    } else if (data.size() <= kShortStringMax) {
        out_.PutByte(vaString);
        WriteShortString(data);
    } else {
        WriteLong(vaLString, data);
    }
}

void TBinaryWriter::IdentValue(std::string_view name) {
    // The tag keeps no spelling: "TRUE" is stored as vaTrue and read back as "True".
    if (EqualsIgnoringAsciiCase(name, "False")) {
        out_.PutByte(vaFalse);
    } else if (EqualsIgnoringAsciiCase(name, "True")) {
        out_.PutByte(vaTrue);
    } else if (EqualsIgnoringAsciiCase(name, "Null") && !inList_.back()) {
        out_.PutByte(vaNull);
    } else if (EqualsIgnoringAsciiCase(name, "nil")) {
        out_.PutByte(vaNil);
    } else {
        out_.PutByte(vaIdent);
        WriteShortString(name);
    }
}

void TBinaryWriter::SetValue(std::span<const std::string> members) {
    out_.PutByte(vaSet);
    for (const std::string& member : members)
        WriteShortString(member);
    // This is the length byte of an empty name, at which the parser stops collecting members.
    out_.PutByte(0);
}

void TBinaryWriter::BinaryValue(std::string_view bytes) {
    WriteLong(vaBinary, bytes);
}

void TBinaryWriter::BeginList() {
    out_.PutByte(vaList);
    inList_.push_back(true);
}

void TBinaryWriter::EndList() {
    out_.PutByte(0);
    inList_.pop_back();
}

void TBinaryWriter::BeginCollection() {
    // No flag is pushed, since a collection directly holds only items and each of those pushes its
    // own.
    out_.PutByte(vaCollection);
}

void TBinaryWriter::BeginItem(std::optional<int64_t> index) {
    if (index) IntegerValue(*index);
    out_.PutByte(vaList);
    // An item holds properties, so Null can again be written as its tag there, even with a list
    // further out.
    inList_.push_back(false);
}

void TBinaryWriter::EndItem() {
    out_.PutByte(0);
    inList_.pop_back();
}

void TBinaryWriter::EndCollection() {
    out_.PutByte(0);
}

void TBinaryWriter::WriteShortString(std::string_view text) {
    // Longer text is cut so that the single length byte matches the bytes that follow.
    text = text.substr(0, std::min(text.size(), kShortStringMax));
    out_.PutByte(static_cast<uint8_t>(text.size()));
    out_.Append(text);
}

void TBinaryWriter::WriteLong(TValueTag tag, std::string_view data) {
    out_.PutByte(tag);
    out_.AppendLittleEndian(data.size(), 4);
    out_.Append(data);
}
