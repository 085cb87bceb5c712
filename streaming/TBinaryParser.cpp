/*
 * Parse runs one loop over an explicit stack of frames. Each pass takes one byte, and the kind of
 * the top frame decides what it means: a name length, the start of a child object, a value tag or,
 * when zero, the end of that part. Opening an object, list, collection or item pushes a frame and
 * returns to the loop, so nested data costs no recursion. The header, property and text members
 * are refilled as reading goes on, so a handler must take what it needs during the call.
 */
#include "TBinaryParser.h"

#include "EStreamError.h"
#include "Unicode.h"

#include <bit>
#include <cstring>

namespace {

// Shifting byte by byte keeps the result independent of the machine's byte order: bytes 34 12 with
// count 2 give 0x1234. The widening cast comes before the shift because shifting an int by 32 or
// more is undefined.
uint64_t FromLittleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

bool IsIntegerTag(uint8_t tag) {
    return tag == vaInt8 || tag == vaInt16 || tag == vaInt32 || tag == vaInt64;
}

} // namespace

void TBinaryParser::Parse() {
    ReadSignature();
    // A zero first byte is no end marker here: for the root it simply means an empty class name.
    ReadObject(in_.ReadByte());
    while (!frames_.empty()) {
        const uint8_t next = in_.ReadByte();
        // ReadProperty, ReadObject and ReadValue may push onto frames_ and so move its storage;
        // the top frame is therefore looked up again on each pass.
        switch (frames_.back().Kind) {
        case TFrameKind::Properties:
            if (next == 0) {
                handler_.EndProperties();
                // The object stays on the stack for its children. Its frame changes kind in place,
                // so its index in objectFrames_ and its name remain valid.
                frames_.back().Kind = TFrameKind::Children;
            } else {
                ReadProperty(next);
            }
            break;
        case TFrameKind::Children:
            if (next == 0) {
                handler_.EndObject();
                frames_.pop_back();
                // Both stacks shrink together, which makes the parent the innermost open object
                // again.
                objectFrames_.pop_back();
            } else {
                ReadObject(next);
            }
            break;
        case TFrameKind::List:
            if (next == 0) {
                handler_.EndList();
                frames_.pop_back();
            } else {
                ReadValue(next);
            }
            break;
        case TFrameKind::Collection:
            ReadCollectionEntry(next);
            break;
        case TFrameKind::Item:
            if (next == 0) {
                handler_.EndItem();
                frames_.pop_back();
            } else {
                ReadProperty(next);
            }
            break;
        }
    }
}

void TBinaryParser::Push(TFrameKind kind, const std::string& objectName) {
    // Objects, lists, collections and items all count: a property list inside a collection item of
    // the root takes four frames.
    if (frames_.size() >= kMaxNesting) throw EStreamError(NestingTooDeepMessage());
    frames_.push_back({kind, objectName});
}

void TBinaryParser::ReadSignature() {
    char signature[sizeof kSignature];
    in_.Read(signature, sizeof signature);
    if (std::memcmp(signature, kSignature, sizeof kSignature) != 0)
        throw EStreamError(kInvalidStreamFormat);
}

void TBinaryParser::ReadObject(uint8_t firstByte) {
    // header_ is shared by all objects, so without this reset an object with no prefix would
    // inherit the flags and position of the one before.
    header_.Flags = 0;
    header_.Position = 0;
    // Four set high bits mark a prefix byte, whose low four bits are the flags: 0xF2 gives flags
    // 2. The byte after the prefix part is then taken as the name length whatever its value.
    if ((firstByte & kPrefixMask) == kPrefixMask) {
        header_.Flags = firstByte & 0x0F;
        if (header_.Flags & kFlagChildPos) {
            const uint8_t tag = in_.ReadByte();
            if (!IsIntegerTag(tag)) throw EStreamError(kInvalidStreamFormat);
            header_.Position = ReadInteger(tag);
        }
        firstByte = in_.ReadByte();
    }
    ReadShortString(header_.ClassName, firstByte);
    ReadShortString(header_.Name);
    // Pushing before BeginObject means an object nested too deeply is refused before the handler
    // hears of it. The index stored next must be that of this new frame.
    Push(TFrameKind::Properties, header_.Name);
    objectFrames_.push_back(frames_.size() - 1);
    handler_.BeginObject(header_);
}

void TBinaryParser::ReadProperty(uint8_t nameLength) {
    ReadShortString(property_, nameLength);
    handler_.BeginProperty(property_);
    // For a list or collection this only opens the frame; Parse reads the contents on its next
    // passes.
    ReadValue(in_.ReadByte());
}

void TBinaryParser::ReadValue(uint8_t tag) {
    switch (tag) {
    // Reached only as the direct value of a property, because Parse takes a zero inside a list as
    // the list's end.
    case vaNull:
        handler_.IdentValue("Null");
        break;
    case vaList:
        Push(TFrameKind::List);
        handler_.BeginList();
        break;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
        // The four widths end in the same event, so the handler does not learn which one was
        // stored.
        handler_.IntegerValue(ReadInteger(tag));
        break;
    case vaExtended: {
        TExtended value;
        in_.Read(value.Bytes.data(), value.Bytes.size());
        handler_.ExtendedValue(value);
        break;
    }
    case vaString:
        ReadShortString(text_);
        handler_.StringValue(TStringEncoding::Ansi, text_);
        break;
    case vaIdent:
        ReadShortString(text_);
        handler_.IdentValue(text_);
        break;
    case vaFalse:
        handler_.IdentValue("False");
        break;
    case vaTrue:
        handler_.IdentValue("True");
        break;
    case vaBinary:
    case vaLString:
    case vaUTF8String: {
        // These three tags share one layout, a 32-bit byte count and then the bytes; only the
        // event differs.
        const uint32_t length = ReadLength();
        text_.clear();
        in_.ReadAppend(text_, length);
        if (tag == vaBinary)
            handler_.BinaryValue(text_);
        else
            handler_.StringValue(tag == vaLString ? TStringEncoding::Ansi : TStringEncoding::Utf8,
                                 text_);
        break;
    }
    // A set has no count and ends at an empty name. members_ never shrinks, so its strings can be
    // reused, and count alone says which are current: after a set of three, a set of one leaves an
    // old name at index 2, outside the span.
    case vaSet: {
        size_t count = 0;
        for (;;) {
            if (members_.size() <= count) members_.emplace_back();
            ReadShortString(members_[count]);
            if (members_[count].empty()) break;
            ++count;
        }
        handler_.SetValue(std::span<const std::string>(members_.data(), count));
        break;
    }
    case vaNil:
        handler_.IdentValue("nil");
        break;
    case vaCollection:
        Push(TFrameKind::Collection);
        handler_.BeginCollection();
        break;
    case vaSingle: {
        uint8_t bytes[4];
        in_.Read(bytes, sizeof bytes);
        handler_.SingleValue(
            std::bit_cast<float>(static_cast<uint32_t>(FromLittleEndian(bytes, 4))));
        break;
    }
    case vaCurrency:
    case vaDate: {
        uint8_t bytes[8];
        in_.Read(bytes, sizeof bytes);
        const uint64_t bits = FromLittleEndian(bytes, 8);
        if (tag == vaCurrency)
            handler_.CurrencyValue(static_cast<int64_t>(bits));
        else
            handler_.DateValue(std::bit_cast<double>(bits));
        break;
    }
    case vaWString: {
        // The count is in 16-bit units. Held in 64 bits, it can be doubled without wrapping:
        // 0x80000000 units make 0x100000000 bytes, not 0.
        const uint64_t count = ReadLength();
        text_.clear();
        in_.ReadAppend(text_, count * 2);
        handler_.StringValue(TStringEncoding::Wide, text_);
        break;
    }
    default:
        ThrowBadTag(tag);
    }
}

void TBinaryParser::ReadCollectionEntry(uint8_t tag) {
    if (tag == 0) {
        handler_.EndCollection();
        frames_.pop_back();
        return;
    }
    // An integer before the item's vaList tag is its optional index: vaInt8, 5, vaList opens an
    // item with index 5, while vaList alone opens one without.
    std::optional<int64_t> index;
    if (IsIntegerTag(tag)) {
        index = ReadInteger(tag);
        tag = in_.ReadByte();
    }
    if (tag > kLastValueTag) ThrowBadTag(tag);
    if (tag != vaList) throw EStreamError(kInvalidStreamFormat);
    Push(TFrameKind::Item);
    handler_.BeginItem(index);
}

// Callers pass only the four integer tags, so default stands for vaInt64. The narrowing casts
// restore the sign: bytes FE FF under vaInt16 give 0xFFFE, which becomes -2.
int64_t TBinaryParser::ReadInteger(uint8_t tag) {
    uint8_t bytes[8];
    switch (tag) {
    case vaInt8:
        return static_cast<int8_t>(in_.ReadByte());
    case vaInt16:
        in_.Read(bytes, 2);
        return static_cast<int16_t>(FromLittleEndian(bytes, 2));
    case vaInt32:
        in_.Read(bytes, 4);
        return static_cast<int32_t>(FromLittleEndian(bytes, 4));
    default:
        in_.Read(bytes, 8);
        return static_cast<int64_t>(FromLittleEndian(bytes, 8));
    }
}

void TBinaryParser::ReadShortString(std::string& text) {
    ReadShortString(text, in_.ReadByte());
}

void TBinaryParser::ReadShortString(std::string& text, uint8_t length) {
    text.clear();
    in_.ReadAppend(text, length);
}

uint32_t TBinaryParser::ReadLength() {
    uint8_t bytes[4];
    in_.Read(bytes, sizeof bytes);
    return static_cast<uint32_t>(FromLittleEndian(bytes, 4));
}

void TBinaryParser::ThrowBadTag(uint8_t tag) const {
    // Only object frames carry a name, so the innermost object is found through objectFrames_. It
    // is never empty here, since tags are checked only while the root is open.
    const std::string& objectName = frames_[objectFrames_.back()].ObjectName;
    throw EStreamError("Error reading " + PrintableText(objectName) + "." +
                       PrintableText(property_) + ": " + std::to_string(tag));
}
