// Input made to hurt: deep nesting, huge counts, invalid UTF-8. Every case ends in a result or
// in an error, without running out of stack (this suite also runs under AddressSanitizer) and
// without output out of proportion to the input.

#include "BinaryStream.h"
#include "EStreamError.h"
#include "StreamConverters.h"
#include "StreamTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDeepest = static_cast<int>(kMaxNesting);
constexpr const char* kTooDeep = "Invalid stream format: nesting too deep (more than 1000 levels)";

std::string Repeat(std::string_view text, int count) {
    std::string result;
    result.reserve(text.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

template <typename TConvert> std::string MessageOf(TConvert convert) {
    try {
        convert();
    } catch (const EStreamError& error) {
        return error.what();
    }
    return "(no error)";
}

// Objects, lists, and collection items, nested depth levels deep in all (the root included).
std::string NestedObjects(int depth) {
    return Repeat("object T ", depth) + Repeat("end ", depth);
}

std::string NestedLists(int depth) {
    return "object T V = " + Repeat("(", depth - 1) + Repeat(")", depth - 1) + " end";
}

std::string NestedCollections(int depth) {
    return "object T V = " + Repeat("<item V = ", (depth - 1) / 2) + "1" +
           Repeat(" end>", (depth - 1) / 2) + " end";
}

TEST(StreamHostileInput, DeepestNestingConvertsBothWays) {
    for (const std::string& text :
         {NestedObjects(kDeepest), NestedLists(kDeepest), NestedCollections(kDeepest)}) {
        const std::string binary = TextToBinary(text);
        const std::string written = BinaryToText(binary);
        EXPECT_EQ(TextToBinary(written), binary);
        EXPECT_EQ(BinaryToText(TextToBinary(written)), written);
        EXPECT_EQ(WriteBinaryStream(ReadBinaryStream(binary)), binary);
    }
    EXPECT_EQ(TextToBinary(NestedObjects(3)),
              "TPF0" + Repeat(Bytes({1, 'T', 0, 0}), 3) + Repeat(Bytes({0}), 3));
}

TEST(StreamHostileInput, DeeperNestingIsRefused) {
    for (const int depth : {kDeepest + 1, 10000, 1000000}) {
        SCOPED_TRACE(depth);
        for (const std::string& text :
             {NestedObjects(depth), NestedLists(depth + 1), NestedCollections(depth + 2)}) {
            EXPECT_EQ(MessageOf([&] { TextToBinary(text); }), std::string(kTooDeep) + " on line 1");
        }
        const std::string binaries[] = {
            "TPF0" + Repeat(Bytes({1, 'T', 0, 0}), depth) + Repeat(Bytes({0}), depth),
            OnePropertyBinary(Repeat(Bytes({1}), depth) + Repeat(Bytes({0}), depth)),
            OnePropertyBinary(Repeat(Bytes({14, 1, 1, 'V'}), depth / 2 + 1)), // unfinished as well
        };
        for (const std::string& binary : binaries) {
            EXPECT_EQ(MessageOf([&] { BinaryToText(binary); }), kTooDeep);
            EXPECT_EQ(MessageOf([&] { ReadBinaryStream(binary); }), kTooDeep);
        }
    }
}

TEST(StreamHostileInput, TreesBuiltInCodeHaveNoDepthLimit) {
    TStreamObject root("T", "");
    TStreamObject* object = &root;
    for (int i = 0; i < 100000; ++i)
        object = &object->Children.emplace_back("T", "");
    TStreamValue list = TStreamValue::FromList({});
    for (int i = 0; i < 100000; ++i) {
        std::vector<TStreamValue> values;
        values.push_back(std::move(list));
        list = TStreamValue::FromList(std::move(values));
    }
    root.AddProperty("V", std::move(list));
    EXPECT_GT(WriteBinaryStream(root).size(), 600000u); // written and freed without recursion
}

TEST(StreamHostileInput, HugeCountsAndLongTokens) {
    // A length far beyond the data is a read error, not an allocation of that size.
    EXPECT_EQ(MessageOf([] {
                  BinaryToText(OnePropertyBinary(Bytes({20, 0xFF, 0xFF, 0xFF, 0xFF})));
              }),
              "Stream read error");
    EXPECT_EQ(MessageOf([] {
                  ReadBinaryStream(OnePropertyBinary(Bytes({10, 0xFE, 0xFF, 0xFF, 0xFF})));
              }),
              "Stream read error");
    // Long tokens are fine; a code or number too large is an error.
    const std::string longName(100000, 'a');
    EXPECT_EQ(TextToBinary("object T V = " + longName + " end"),
              OnePropertyBinary(Bytes({7, 255}) + longName.substr(0, 255)));
    EXPECT_EQ(MessageOf([] { TextToBinary("object T V = #" + std::string(100000, '9') + " end"); }),
              "Invalid string constant on line 1");
    EXPECT_EQ(MessageOf([] { TextToBinary("object T V = " + std::string(100000, '9') + " end"); }),
              "Number expected on line 1");
}

TEST(StreamHostileInput, InvalidUtf8IsReadAsLatin1Characters) {
    // In a quoted part: C3 28 is no UTF-8 sequence, so C3 is the character U+00C3.
    EXPECT_EQ(TextToBinary(OnePropertyText("'\xC3(x'")),
              OnePropertyBinary(Bytes({20, 4, 0, 0, 0, 0xC3, 0x83, '(', 'x'})));
    // Overlong forms and encoded surrogates are not UTF-8 either.
    EXPECT_EQ(
        BinaryToText(OnePropertyBinary(Bytes({20, 5, 0, 0, 0, 0xC0, 0xAF, 0xED, 0xA0, 0x80}))),
        OnePropertyText("#192#175#237#160#128"));
    // A string cut inside a character.
    EXPECT_EQ(BinaryToText(OnePropertyBinary(Bytes({20, 3, 0, 0, 0, 'a', 0xE6, 0x97}))),
              OnePropertyText("'a'#230#151"));
    // Outside strings such bytes are tokens of their own.
    EXPECT_EQ(MessageOf([] { TextToBinary("object T V = \xFF end"); }),
              "Invalid property value on line 1");
}

} // namespace
