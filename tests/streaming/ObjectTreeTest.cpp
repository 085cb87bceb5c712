// The object tree: built in code, written as binary, read back; and the resource files.

#include "BinaryStream.h"
#include "EStreamError.h"
#include "ResourceFile.h"
#include "StreamConverters.h"
#include "StreamTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The same tree as kSampleText, property by property and in the same order; a change to one needs
// the same change to the other, since the tests compare their forms byte for byte.
TStreamObject SampleTree() {
    TStreamObject form("TLogicForm", "LogicForm");
    form.AddProperty("Left", TStreamValue::FromInteger(200));
    // C3 BC and C3 9F are the UTF-8 forms of characters 252 and 223. The literal is split because
    // the following e is a hex digit and would be read as part of the escape \x9F.
    form.AddProperty("Caption", TStreamValue::FromString("Gr\xC3\xBC\xC3\x9F"
                                                         "e"));
    form.AddProperty("Visible", TStreamValue::FromBoolean(true));
    form.AddProperty("PopupMenu", TStreamValue::FromIdent("LogicForm.PopupMenu1"));
    form.AddProperty("Anchors", TStreamValue::FromSet({"akLeft", "akTop"}));
    form.AddProperty("Ratio", TStreamValue::FromExtended(0.25L));
    // In ten-thousandths: 15000 is 1.5, written as 1.5c.
    form.AddProperty("Price", TStreamValue::FromCurrency(15000));
    std::vector<TStreamValue> lines;
    lines.push_back(TStreamValue::FromString("a"));
    lines.push_back(TStreamValue::FromInteger(-1));
    form.AddProperty("Lines", TStreamValue::FromList(std::move(lines)));
    std::vector<TStreamItem> items(1);
    items[0].Properties.push_back({"Priority", TStreamValue::FromInteger(-1)});
    form.AddProperty("OutputEvents", TStreamValue::FromCollection(std::move(items)));
    form.AddProperty("Data", TStreamValue::FromBinary(Bytes({1, 2})));
    TStreamObject& sheet = form.Children.emplace_back("TTabSheet", "Main");
    // The flag says that there is a position. 0 is a position like the others, shown as [0], so
    // the number alone could not tell it from none.
    sheet.Flags = kFlagChildPos;
    sheet.Position = 0;
    return form;
}

const std::string kSampleText = Crlf(R"(object LogicForm: TLogicForm
  Left = 200
  Caption = 'Gr'#252#223'e'
  Visible = True
  PopupMenu = LogicForm.PopupMenu1
  Anchors = [akLeft, akTop]
  Ratio = 0.25
  Price = 1.5c
  Lines = (
    'a'
    -1)
  OutputEvents = <
    item
      Priority = -1
    end>
  Data = {0102}
  object Main: TTabSheet [0]
  end
end
)");

TEST(StreamObjectTree, WrittenTreeReadsBackAsTheSameStream) {
    const std::string binary = WriteBinaryStream(SampleTree());
    // Both ways to the binary form must meet: from the tree, and from the text through the parser.
    EXPECT_EQ(binary, TextToBinary(kSampleText));
    EXPECT_EQ(BinaryToText(binary), kSampleText);

    const TStreamObject read = ReadBinaryStream(binary);
    EXPECT_EQ(read.ClassName, "TLogicForm");
    EXPECT_EQ(read.Name, "LogicForm");
    ASSERT_NE(read.FindProperty("Caption"), nullptr);
    EXPECT_EQ(read.FindProperty("Caption")->ToUtf8(), "Gr\xC3\xBC\xC3\x9F"
                                                      "e");
    EXPECT_EQ(read.FindProperty("Visible")->Text, "True");
    EXPECT_EQ(read.FindProperty("OutputEvents")->Items.at(0).Properties.at(0).Value.Integer, -1);
    EXPECT_EQ(read.FindProperty("Missing"), nullptr);
    ASSERT_EQ(read.Children.size(), 1u);
    EXPECT_EQ(read.Children[0].Flags, kFlagChildPos);
    // Writing the read tree again compares all that the stream holds, including what the lines
    // above do not look at.
    EXPECT_EQ(WriteBinaryStream(read), binary);
}

TEST(StreamObjectTree, ClassNamesTheLengthByteAloneCannotCarry) {
    // An empty name's length byte would end the object list, one of 240 or more would read as a
    // prefix: both get a prefix byte without flags.
    const std::string longClass(250, 'C');
    TStreamObject root("T", "");
    root.Children.emplace_back("", "Empty");
    root.Children.emplace_back(longClass, "Long");
    const std::string binary = WriteBinaryStream(root);
    // Two zeros end an object: one closes its properties, one its children. The last group has
    // three, the third closing the children of the root. 250 is FA, which without the F0 before it
    // would itself look like a prefix.
    EXPECT_EQ(binary, "TPF0" + Bytes({1, 'T', 0, 0}) + Bytes({0xF0, 0, 5}) + "Empty" +
                          Bytes({0, 0}) + Bytes({0xF0, 250}) + longClass + Bytes({4}) + "Long" +
                          Bytes({0, 0, 0}));
    const TStreamObject read = ReadBinaryStream(binary);
    ASSERT_EQ(read.Children.size(), 2u);
    EXPECT_EQ(read.Children[1].ClassName, longClass);
    EXPECT_EQ(WriteBinaryStream(read), binary);
}

TEST(StreamObjectTree, StringsReadAsUtf8WhateverTheirTag) {
    // In the second row the length 2 counts 16-bit units, not bytes: D83D and DE00 give 10000 +
    // F400 + 200 = 1F600 in hex, four bytes in UTF-8. Half a pair becomes U+FFFD, and a byte that
    // is not UTF-8 is taken as the character of that number.
    const std::pair<std::string, std::string> cases[] = {
        {Bytes({6, 2, 'A', 0xE9}), "A\xC3\xA9"}, // one byte a character
        {Bytes({18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"}, // UTF-16 pair
        {Bytes({18, 1, 0, 0, 0, 0x3D, 0xD8}), "\xEF\xBF\xBD"},                 // lone surrogate
        {Bytes({20, 2, 0, 0, 0, 'A', 0xE9}), "A\xC3\xA9"},                     // invalid UTF-8
    };
    for (const auto& [value, utf8] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(ReadBinaryStream(OnePropertyBinary(value)).FindProperty("V")->ToUtf8(), utf8);
    }
}

TEST(StreamResource, TextToResourceNamesTheRootClassInUpperCase) {
    const std::string binary = TextToBinary(kSampleText);
    const std::string header = Bytes({0xFF, 10, 0}) + "TLOGICFORM" + Bytes({0, 0x30, 0x10});
    const auto length = static_cast<uint32_t>(binary.size());
    // The length is little endian: 300 bytes would give 2C 01 00 00. The fixed last byte is right
    // for streams below 2^24 bytes, which the sample is.
    const std::string lengthBytes =
        Bytes({int(length & 0xFF), int(length >> 8 & 0xFF), int(length >> 16), 0});
    EXPECT_EQ(TextToResource(kSampleText), header + lengthBytes + binary);

    // The name is taken past a prefix, and cut to 63 characters.
    const std::string longClass(70, 'c');
    const std::string resource = TextToResource("inherited X: " + longClass + " [3] end");
    // Position 3 is just after FF 0A 00; the 64 characters are the 63 of the name and the zero
    // that ends it.
    EXPECT_EQ(resource.substr(3, 64), std::string(63, 'C') + '\0');
}

TEST(StreamResource, ResourceFileReadsBackThroughTheHeader) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "StreamResourceTest.kdg";
    WriteResourceFile(path.string(), SampleTree(), "TLogicForm");
    std::ifstream file(path, std::ios::binary);
    // This has to come first: it leaves the stream at the start of the binary data, where
    // BinaryToText begins to read.
    ReadResourceHeader(file);
    std::ostringstream text;
    BinaryToText(file, text);
    EXPECT_EQ(text.str(), kSampleText);
    // Some systems refuse to remove a file that is still open.
    file.close();
    std::filesystem::remove(path);

    try {
        WriteResourceFile("/nonexistent-folder/x.kdg", SampleTree(), "T");
        FAIL() << "no error";
    } catch (const EStreamError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"/nonexistent-folder/x.kdg\". No such file or directory");
    }
}

TEST(StreamResource, StreamConvertersMatchTheStringForms) {
    std::istringstream textIn(kSampleText);
    std::ostringstream resourceOut;
    TextToResource(textIn, resourceOut);
    EXPECT_EQ(resourceOut.str(), TextToResource(kSampleText));

    std::istringstream resourceIn(resourceOut.str());
    ReadResourceHeader(resourceIn);
    std::ostringstream textOut;
    BinaryToText(resourceIn, textOut);
    EXPECT_EQ(textOut.str(), kSampleText);

    // A new stream, because textIn has been read already.
    std::istringstream textIn2(kSampleText);
    std::ostringstream binaryOut;
    TextToBinary(textIn2, binaryOut);
    EXPECT_EQ(binaryOut.str(), TextToBinary(kSampleText));
}

} // namespace
