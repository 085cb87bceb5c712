// Every error message of the readers, with the line the text reader names.

#include "EParserError.h"
#include "ResourceFile.h"
#include "StreamConverters.h"
#include "StreamTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct TErrorCase {
    std::string Input;
    std::string Message;
};

// Only EStreamError is caught, which has to cover the text reader's EParserError too; another
// exception type gets out and fails the test. The last return gives a text no table expects, so
// input accepted by mistake shows as a mismatch.
template <typename TConvert> std::string MessageOf(TConvert convert, const std::string& input) {
    try {
        convert(input);
    } catch (const EStreamError& error) {
        return error.what();
    }
    return "(no error)";
}

const TErrorCase kTextErrors[] = {
    {"", "OBJECT expected on line 1"},
    {"\r\n\r\nobjekt A: T\r\nend\r\n", "OBJECT expected on line 3"},
    {"object\r\n  : T\r\nend\r\n", "Identifier expected on line 2"},
    {"object A:\r\n  5\r\nend\r\n", "Identifier expected on line 2"},
    {"object A.B: T\r\nend\r\n", "Identifier expected on line 1"}, // dots only in values
    {"object A: T\r\n  Left 5\r\nend\r\n", "''='' expected on line 2"},
    {"object A: T\r\n  Font. = 5\r\nend\r\n", "Identifier expected on line 2"},
    {"object A: T\r\n  Left = )\r\nend\r\n", "Invalid property value on line 2"},
    {"object A: T\r\n  Left = 1\r\n", "Identifier expected on line 3"},
    {"object A: T\r\n  L = (1\r\n", "Invalid property value on line 3"},
    {"object A: T\r\n  Caption = 'abc\r\nend\r\n", "Invalid string constant on line 2"},
    {"object A: T\r\n  Caption = 'abc", "Invalid string constant on line 2"},
    {"object A: T\r\n  Caption = #\r\nend\r\n", "Invalid string constant on line 2"},
    {"object A: T\r\n  Caption = #65536\r\nend\r\n", "Invalid string constant on line 2"},
    {"object A: T\r\n  Caption = 'a' +\r\n    5\r\nend\r\n", "String expected on line 3"},
    {"object A: T [x]\r\nend\r\n", "Number expected on line 1"},
    {"object A: T [1\r\nend\r\n", "'']'' expected on line 2"},
    {"object A: T\r\n  Left = 9223372036854775808\r\nend\r\n", "Number expected on line 2"},
    {"object A: T\r\n  Left = $10000000000000000\r\nend\r\n", "Number expected on line 2"},
    {"object A: T\r\n  Left = -\r\nend\r\n", "Number expected on line 2"},
    {"object A: T\r\n  Left = 1.2.3\r\nend\r\n", "Number expected on line 2"},
    {"object A: T\r\n  Data = {0G}\r\nend\r\n", "Invalid binary value on line 2"},
    {"object A: T\r\n  Data = {0A1\r\n}\r\nend\r\n", "Invalid binary value on line 3"},
    {"object A: T\r\n  Data = {0A", "Invalid binary value on line 2"},
    {"object A: T\r\n  S = [a, 'b']\r\nend\r\n", "Identifier expected on line 2"},
    {"object A: T\r\n  S = [a b]\r\nend\r\n", "'']'' expected on line 2"},
    {"object A: T\r\n  Items = <\r\n    itm\r\n    end>\r\nend\r\n", "item expected on line 3"},
    {"object A: T\r\n  Items = <\r\n    item [a]\r\n    end>\r\nend\r\n",
     "Number expected on line 3"},
    {"object A: T\r\n  object B: T\r\n  end\r\n  Left = 1\r\nend\r\n", "OBJECT expected on line 4"},
    {"object A: T\n\n  Left = )\nend\n", "Invalid property value on line 3"}, // LF alone counts
};

TEST(StreamErrors, TextReaderNamesMessageAndLine) {
    for (const TErrorCase& c : kTextErrors) {
        SCOPED_TRACE(c.Input);
        // The lambda picks the overload that takes a string; TextToBinary also has a stream form,
        // so its bare name could not be passed to a template.
        EXPECT_EQ(MessageOf([](const std::string& text) { TextToBinary(text); }, c.Input),
                  c.Message);
    }
}

TEST(StreamErrors, ParserErrorKeepsMessageAndLineApart) {
    try {
        TextToBinary("object A: T\r\n\r\n  Left = )\r\nend\r\n");
        // Without this the test would pass when nothing is thrown, as the checks are in the catch
        // block.
        FAIL() << "no error";
    } catch (const EParserError& error) {
        EXPECT_EQ(error.Message(), "Invalid property value");
        EXPECT_EQ(error.Line(), 3);
    }
}

// A length larger than the rest of the stream is a read error, like data that just ends. An
// unknown value tag names object, property and tag: Form1, Left and tag 21 give "Error reading
// Form1.Left: 21". Inside a list the property that holds the list is named, as in the A.L row,
// where one element is read before tag 255 stops it.
const TErrorCase kBinaryErrors[] = {
    {"", "Stream read error"},
    {"TPF", "Stream read error"},
    {"TPF1" + Bytes({1, 'T', 0, 0, 0}), "Invalid stream format"},
    {"TPF0" + Bytes({1, 'T', 0}), "Stream read error"},
    {"TPF0" + Bytes({6}) + "TForm1" + Bytes({5}) + "Form1" + Bytes({4}) + "Left" + Bytes({21}),
     "Error reading Form1.Left: 21"},
    {"TPF0" + Bytes({1, 'T', 1, 'A', 1, 'L', 1, 2, 1, 255}), "Error reading A.L: 255"},
    {OnePropertyBinary(Bytes({14, 6, 1, 'x'})),
     "Invalid stream format"}, // an item must start with tag 1
    {OnePropertyBinary(Bytes({14, 2, 1, 6, 1, 'x'})),
     "Invalid stream format"}, // after an index too
    {"TPF0" + Bytes({0xF2, 6, 1, 'x', 1, 'T', 0, 0, 0}),
     "Invalid stream format"}, // position not an integer
    {OnePropertyBinary(Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})), "Stream read error"},
    {OnePropertyBinary(Bytes({18, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0})), "Stream read error"},
    {OnePropertyBinary(Bytes({10, 0xFF, 0xFF, 0xFF, 0x7F})), "Stream read error"},
    {OnePropertyBinary(Bytes({11, 1, 'a', 1})), "Stream read error"},
    // Names from a damaged stream are shown with their control characters and stray bytes as
    // codes, never raw.
    {"TPF0" + Bytes({1, 'T', 3, 'A', 10, 'B', 4, 'L', 13, 0x7F, 0xE9, 22}),
     "Error reading A#10B.L#13#127#233: 22"},
    {"TPF0" + Bytes({1, 'T', 3, 0xC3, 0xA9, 'A', 1, 'L', 21}), "Error reading \xC3\xA9" "A.L: 21"},
};

TEST(StreamErrors, BinaryReaderMessages) {
    for (const TErrorCase& c : kBinaryErrors) {
        // The inputs hold zero and control bytes, which PrintToString escapes so that the trace
        // stays readable.
        SCOPED_TRACE(testing::PrintToString(c.Input));
        EXPECT_EQ(MessageOf([](const std::string& binary) { BinaryToText(binary); }, c.Input),
                  c.Message);
    }
}

TEST(StreamErrors, EveryCutOfAStreamIsAReadError) {
    // One stream with many kinds of value, so that the cuts fall inside them. 1, 300, 70000 and
    // 5000000000 each need a wider integer than the one before, and #26085 does not fit in one
    // byte as #233 does.
    const std::string binary = TextToBinary(Crlf(R"(object Form1: TForm1
  Caption = 'caf'#233
  L = (1 300 70000 5000000000 1.5 1.5s 1.5c 1.5d {0102} [a])
  Items = <
    item [1]
      W = #26085
    end>
  inherited B: TButton [1]
  end
end
)"));
    // The full length is left out because the whole stream converts without error. Lengths 1 to 3
    // cut the signature, which must be a read error too and not a wrong format.
    for (size_t length = 0; length < binary.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(
            MessageOf([](const std::string& cut) { BinaryToText(cut); }, binary.substr(0, length)),
            "Stream read error");
    }
}

// A header is FF 0A 00, the name with a closing zero, the bytes 30 10 and a length of four bytes.
// A wrong or incomplete start, such as FF 0A alone, is a format error; data that ends later, in
// the name or after one byte of the length, is a read error.
const TErrorCase kResourceErrors[] = {
    {"TPF0", "Invalid stream format"},
    {Bytes({0xFF, 10}), "Invalid stream format"},
    {Bytes({0xFF, 11, 0}) + "T" + Bytes({0, 0x30, 0x10, 0, 0, 0, 0}), "Invalid stream format"},
    {Bytes({0xFF, 10, 0}) + "TFORM1", "Stream read error"},
    {Bytes({0xFF, 10, 0}) + "TFORM1" + Bytes({0, 0x30, 0x10, 0}), "Stream read error"},
};

TEST(StreamErrors, ResourceHeaderMessages) {
    for (const TErrorCase& c : kResourceErrors) {
        SCOPED_TRACE(testing::PrintToString(c.Input));
        EXPECT_EQ(MessageOf(
                      [](const std::string& data) {
                          std::istringstream in(data);
                          ReadResourceHeader(in);
                      },
                      c.Input),
                  c.Message);
    }
}

} // namespace
