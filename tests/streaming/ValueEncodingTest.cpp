// How each kind of value looks in both forms: the writer's choice of tags and the text layout
// of a value that fits on the property line.

#include "StreamConverters.h"
#include "StreamTestSupport.h"
#include "StreamTypes.h"
#include "TExtended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TValueCase {
    std::string Text;
    std::string Binary; // the value's tag and payload
};

// Cases that read and write both ways: the text is what the converter writes for the bytes.
const TValueCase kBothWays[] = {
    // Integers take the shortest of one, two and four bytes, eight outside 32 bits.
    {"0", Bytes({2, 0})},
    {"127", Bytes({2, 0x7F})},
    {"-128", Bytes({2, 0x80})},
    {"128", Bytes({3, 0x80, 0})},
    {"200", Bytes({3, 0xC8, 0})},
    {"-129", Bytes({3, 0x7F, 0xFF})},
    {"32767", Bytes({3, 0xFF, 0x7F})},
    {"-32768", Bytes({3, 0x00, 0x80})},
    {"32768", Bytes({4, 0x00, 0x80, 0, 0})},
    {"-32769", Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
    {"2147483647", Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F})},
    {"-2147483648", Bytes({4, 0, 0, 0, 0x80})},
    {"2147483648", Bytes({19, 0, 0, 0, 0x80, 0, 0, 0, 0})},
    {"-9223372036854775808", Bytes({19, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    // Identifiers: the four special ones have tags of their own.
    {"True", Bytes({9})},
    {"False", Bytes({8})},
    {"nil", Bytes({13})},
    {"Null", Bytes({0})},
    {"clRed", Bytes({7, 5, 'c', 'l', 'R', 'e', 'd'})},
    {"LogicForm.PopupMenu1", Bytes({7, 20}) + "LogicForm.PopupMenu1"},
    // Strings: quoted runs, and codes for the apostrophe and for control characters.
    {"'abc'", Bytes({6, 3, 'a', 'b', 'c'})},
    {"''", Bytes({18, 0, 0, 0, 0})},
    {"'It'#39's'", Bytes({6, 4, 'I', 't', '\'', 's'})},
    {"#39", Bytes({6, 1, '\''})},
    {"'One'#13#10'Two'", Bytes({6, 8, 'O', 'n', 'e', 13, 10, 'T', 'w', 'o'})},
    {"#9'x'#0", Bytes({6, 3, 9, 'x', 0})},
    // Text that is not ASCII: UTF-8 while that is shorter than two bytes a character, else
    // UTF-16; the text form names every character above 127 by its UTF-16 code.
    {"'caf'#233", Bytes({20, 5, 0, 0, 0, 'c', 'a', 'f', 0xC3, 0xA9})},
    {"'ab'#55357#56832", Bytes({20, 6, 0, 0, 0, 'a', 'b', 0xF0, 0x9F, 0x98, 0x80})},
    {"#26085#26412", Bytes({18, 2, 0, 0, 0, 0xE5, 0x65, 0x2C, 0x67})},
    // Floats: suffixes for single, currency and date.
    {"1.5", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
    {"-2.0", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
    {"1.5s", Bytes({15, 0, 0, 0xC0, 0x3F})},
    {"12.3456c", Bytes({16, 0x40, 0xE2, 0x01, 0, 0, 0, 0, 0})},
    {"-0.0001c", Bytes({16, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
    {"1.0c", Bytes({16, 0x10, 0x27, 0, 0, 0, 0, 0, 0})},
    {"45000.5d", Bytes({17, 0, 0, 0, 0, 0x10, 0xF9, 0xE5, 0x40})},
    // Floats without digits, and the smallest extended value, far below the smallest normal one.
    {"+Inf", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
    {"-Inf", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
    {"+NaN", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F})},
    {"+Infs", Bytes({15, 0, 0, 0x80, 0x7F})},
    {"-NaNd", Bytes({17, 0, 0, 0, 0, 0, 0, 0xF8, 0xFF})},
    {"4e-4951", Bytes({5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    // Sets, binary data, empty lists and collections.
    {"[]", Bytes({11, 0})},
    {"[akLeft, akTop]",
     Bytes({11, 6, 'a', 'k', 'L', 'e', 'f', 't', 5, 'a', 'k', 'T', 'o', 'p', 0})},
    {"{}", Bytes({10, 0, 0, 0, 0})},
    {"{0AFF}", Bytes({10, 2, 0, 0, 0, 0x0A, 0xFF})},
    {"()", Bytes({1, 0})},
    // Null inside a list is a plain identifier: its own tag would end the list.
    {"(\r\n    Null\r\n    nil)", Bytes({1, 7, 4, 'N', 'u', 'l', 'l', 13, 0})},
    {"<>", Bytes({14, 0})},
};

// Other spellings the text reader accepts.
const TValueCase kReadOnly[] = {
    {"'It''s'", Bytes({6, 4, 'I', 't', '\'', 's'})},
    {"TRUE", Bytes({9})},
    {"true", Bytes({9})},
    {"NIL", Bytes({13})},
    {"$FF", Bytes({3, 0xFF, 0})},
    {"$FFFFFFFFFFFFFFFF", Bytes({2, 0xFF})},
    {"$80000000", Bytes({19, 0, 0, 0, 0x80, 0, 0, 0, 0})},
    {"'a' + 'b'", Bytes({6, 2, 'a', 'b'})},
    {"'a' +\r\n    #98 + 'c'", Bytes({6, 3, 'a', 'b', 'c'})},
    {"'caf\xC3\xA9'", Bytes({20, 5, 0, 0, 0, 'c', 'a', 'f', 0xC3, 0xA9})},
    {"'caf\xE9'", Bytes({20, 5, 0, 0, 0, 'c', 'a', 'f', 0xC3, 0xA9})}, // a Latin-1 byte
    {"#233", Bytes({18, 1, 0, 0, 0, 0xE9, 0})},
    {"#55357#56832", Bytes({18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
    {"#55357 + #56832", Bytes({18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
    {"1e3", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xFA, 0x08, 0x40})},
    {"2S", Bytes({15, 0, 0, 0, 0x40})},
    {"1C", Bytes({16, 0x10, 0x27, 0, 0, 0, 0, 0, 0})},
    {"-inf", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
    {"+NAND", Bytes({17, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F})},
    {"[1, $10, -2]", Bytes({11, 1, '1', 2, '1', '6', 2, '-', '2', 0})},
};

// Other tags the binary reader meets, and how they come out as text.
const TValueCase kWriteOnly[] = {
    {"5", Bytes({4, 5, 0, 0, 0})},
    {"-1", Bytes({19, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
    {"'abc'", Bytes({12, 3, 0, 0, 0, 'a', 'b', 'c'})},
    {"'abc'", Bytes({18, 3, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0})},
    {"'abc'", Bytes({20, 3, 0, 0, 0, 'a', 'b', 'c'})},
    {"''", Bytes({6, 0})},
    {"'\xE9'", Bytes({6, 1, 0xE9})},         // one byte a character: printed as it is
    {"#233", Bytes({20, 1, 0, 0, 0, 0xE9})}, // invalid UTF-8: the byte as Latin-1
    {"#55357#56832", Bytes({20, 4, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80})},
    {"#55357'x'", Bytes({18, 2, 0, 0, 0, 0x3D, 0xD8, 'x', 0})}, // a lone surrogate
    {"true", Bytes({7, 4, 't', 'r', 'u', 'e'})},
};

// The value bytes of a float of each binary kind.
std::string Tagged(uint8_t tag, const void* bits, size_t size) {
    return std::string(1, static_cast<char>(tag)) + std::string(static_cast<const char*>(bits), size);
}
std::string FloatBytes(long double value) {
    const TExtended extended = TExtended::FromLongDouble(value);
    return Tagged(vaExtended, extended.Bytes.data(), extended.Bytes.size());
}
std::string FloatBytes(float value) {
    return Tagged(vaSingle, &value, sizeof value);
}
std::string FloatBytes(double value) {
    return Tagged(vaDate, &value, sizeof value);
}

template <typename TFloat> void ExpectEveryFloatReadsBack() {
    using TLimits = std::numeric_limits<TFloat>;
    const TFloat values[] = {
        TFloat(0), -TFloat(0), TFloat(1) / 3, TLimits::epsilon(), TLimits::max(), TLimits::lowest(),
        TLimits::min(), TLimits::min() / 3, TLimits::denorm_min(), -TLimits::denorm_min(),
        TLimits::infinity(), -TLimits::infinity(), TLimits::quiet_NaN(),
        std::copysign(TLimits::quiet_NaN(), TFloat(-1)),
    };
    for (const TFloat value : values) {
        const std::string binary = OnePropertyBinary(FloatBytes(value));
        const std::string text = BinaryToText(binary);
        SCOPED_TRACE(text);
        EXPECT_EQ(TextToBinary(text), binary);
    }
}

// What the writer writes for a float, the reader reads back to the same bytes.
TEST(StreamValues, EveryFloatReadsBackAsWritten) {
    ExpectEveryFloatReadsBack<long double>();
    ExpectEveryFloatReadsBack<float>();
    ExpectEveryFloatReadsBack<double>();
}

TEST(StreamValues, BothFormsOfEachValue) {
    for (const TValueCase& c : kBothWays) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TextToBinary(OnePropertyText(c.Text)), OnePropertyBinary(c.Binary));
        EXPECT_EQ(BinaryToText(OnePropertyBinary(c.Binary)), OnePropertyText(c.Text));
    }
}

TEST(StreamValues, TextReaderAcceptsOtherSpellings) {
    for (const TValueCase& c : kReadOnly) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TextToBinary(OnePropertyText(c.Text)), OnePropertyBinary(c.Binary));
    }
}

TEST(StreamValues, BinaryReaderAcceptsOtherTags) {
    for (const TValueCase& c : kWriteOnly) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(BinaryToText(OnePropertyBinary(c.Binary)), OnePropertyText(c.Text));
    }
}

} // namespace
