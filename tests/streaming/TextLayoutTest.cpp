// The layout of the text form: each document here is what the converter writes, so reading it
// and writing it again must give it back byte for byte.

#include "StreamConverters.h"
#include "StreamTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

// The longest string that stays on one line. It is defined before kLayouts because these objects
// are initialized in the order of their definition, and the table uses it.
const std::string k64 = Repeat("abcdefgh", 8);

struct TLayoutCase {
    const char* Name;
    std::string Text;
};

// Some cases stand on both sides of a limit: 64 and 65 characters, 31 and 32 bytes. In the case
// with codes, 62 letters, #39 and #13 make up the 64 of the first line, so #10 goes to the next.
const TLayoutCase kLayouts[] = {
    {"object headers", Crlf(R"(object Form1: TForm1
  Left = 1
  object TPanel
  end
  inherited Button1: TButton [2]
    object Inner: TLabel
    end
  end
  inline Frame1: TFrame1
  end
  object Last: TShape [-1]
  end
end
)")},
    {"string of 64 characters stays on the property line",
     Crlf("object T\n  Caption = '" + k64 + "'\nend\n")},
    {"string of 65 characters starts on a new line",
     Crlf("object T\n  Caption = \n    '" + k64 + "' +\n    'x'\nend\n")},
    {"string of 130 characters takes three lines",
     Crlf("object T\n  Caption = \n    '" + k64 + "' +\n    '" + k64 + "' +\n    'xy'\nend\n")},
    {"codes count as one character each",
     Crlf("object T\n  Caption = \n    '" + k64.substr(0, 62) + "'#39#13 +\n    #10\nend\n")},
    {"long string inside a list", Crlf("object T\n  Lines.Strings = (\n    'short'\n    \n      '" +
                                       k64 + "' +\n      'more')\nend\n")},
    {"lists, nested", Crlf(R"(object T
  L = (
    1
    (
      'a'
      'b')
    ()
    <
      item
        A = 1
      end>)
end
)")},
    {"collections with and without indices, nested", Crlf(R"(object T
  Items = <
    item
      Caption = 'a'
      Sub = <
        item [3]
          X = 1
        end>
    end
    item [-2]
    end>
  Empty = <>
  Next = 2
end
)")},
    {"binary data of 31 bytes stays on the property line",
     Crlf("object T\n  Data = {" + Repeat("0A", 31) + "}\nend\n")},
    {"binary data of 32 bytes or more: 32 bytes a line",
     Crlf("object T\n  Data = {\n    " + Repeat("FF", 32) + "}\n  Picture.Data = {\n    " +
          Repeat("01", 32) + "\n    " + Repeat("01", 32) + "\n    0102}\nend\n")},
    {"properties of a sub-object", Crlf(R"(object T
  Font.Name = 'Arial'
  Font.Style = [fsBold]
end
)")},
};

TEST(StreamTextLayout, ConverterOutputReadsBackByteForByte) {
    for (const TLayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.Name);
        // A round trip alone would miss an error that reader and writer share; the next two tests
        // spell out the bytes.
        EXPECT_EQ(BinaryToText(TextToBinary(c.Text)), c.Text);
    }
}

TEST(StreamTextLayout, HeadersCarryPrefixFlagsAndPosition) {
    const std::string binary = TextToBinary(Crlf(R"(object Form1: TForm1
  inherited Button1: TButton [2]
  end
  inline F: TFrame1
  end
end
)"));
    // F3 is F0 with 1 for inherited and 2 for a position, which follows as an integer: tag 2,
    // value 2. F4 is inline without a position. Form1 has no flags and so no prefix.
    EXPECT_EQ(binary, "TPF0" + Bytes({6}) + "TForm1" + Bytes({5}) + "Form1" + Bytes({0}) +
                          Bytes({0xF3, 2, 2, 7}) + "TButton" + Bytes({7}) + "Button1" +
                          Bytes({0, 0}) + Bytes({0xF4, 7}) + "TFrame1" + Bytes({1, 'F', 0, 0}) +
                          Bytes({0}));
}

TEST(StreamTextLayout, CollectionItemsAndIndices) {
    const std::string binary = TextToBinary(Crlf(R"(object T
  V = <
    item
      A = 1
    end
    item [300]
    end>
end
)"));
    // After tag 14, an item is an optional index, a 1, its properties and a 0. The second has
    // index 300, as tag 3 and the bytes 2C 01, and no properties. The last 0 ends the collection.
    EXPECT_EQ(binary, OnePropertyBinary(Bytes({14, 1, 1, 'A', 2, 1, 0, 3, 0x2C, 0x01, 1, 0, 0})));
}

TEST(StreamTextLayout, ReaderIgnoresLayout) {
    // Starts with a UTF-8 byte order mark. Keywords and hex digits may have either case, names
    // keep theirs, and spaces, tabs and line breaks only separate tokens. Reading stops at the END
    // that closes the root.
    const std::string text =
        "\xEF\xBB\xBF"
        "OBJECT Form1 : TForm1 [ 1 ]\n\tFont . Name='A'\n\tL=(1 2)\n"
        "Items=<ITEM [1] X=1 END>\nData={ 0a 0B\n 0c }\nEND trailing text is not read";
    EXPECT_EQ(BinaryToText(TextToBinary(text)), Crlf(R"(object Form1: TForm1 [1]
  Font.Name = 'A'
  L = (
    1
    2)
  Items = <
    item [1]
      X = 1
    end>
  Data = {0A0B0C}
end
)"));
}

} // namespace
