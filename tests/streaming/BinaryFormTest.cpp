// Text read straight into events as its binary form would give them back: every event, with its
// exact bytes, must be what converting the text to binary and reading that gives.

#include "BinaryStream.h"
#include "StreamConverters.h"
#include "TBinaryParser.h"
#include "TInputBuffer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Writes every event and its arguments down, bytes as they are.
class TEventLog : public TStreamHandler {
public:
    // One line per event, as event[data], so comparing two logs compares the order of events as
    // well as their arguments.
    std::string Log;

    void BeginObject(const TObjectHeader& h) override {
        Add("object", std::to_string(h.Flags) + "/" + std::to_string(h.Position) + "/" +
                          h.ClassName + "/" + h.Name);
    }
    void EndProperties() override { Add("endprops"); }
    void EndObject() override { Add("end"); }
    void BeginProperty(std::string_view name) override { Add("prop", name); }
    void IntegerValue(int64_t v) override { Add("int", std::to_string(v)); }
    void ExtendedValue(const TExtended& v) override {
        // Takes the raw bytes instead of a printed number, so a difference in any bit shows up.
        Add("ext", std::string(reinterpret_cast<const char*>(v.Bytes.data()), v.Bytes.size()));
    }
    void SingleValue(float v) override { Add("single", std::to_string(v)); }
    void CurrencyValue(int64_t v) override { Add("currency", std::to_string(v)); }
    void DateValue(double v) override { Add("date", std::to_string(v)); }
    void StringValue(TStringEncoding e, std::string_view d) override {
        // The encoding becomes part of the event name, so equal bytes under different encodings do
        // not match.
        Add("string" + std::to_string(int(e)), d);
    }
    void IdentValue(std::string_view n) override { Add("ident", n); }
    void SetValue(std::span<const std::string> members) override {
        std::string all;
        // Every member is closed by a bar: [a, b] gives "a|b|" and an empty set gives nothing.
        for (const std::string& m : members) all += m + "|";
        Add("set", all);
    }
    void BinaryValue(std::string_view b) override { Add("binary", b); }
    void BeginList() override { Add("("); }
    void EndList() override { Add(")"); }
    void BeginCollection() override { Add("<"); }
    void BeginItem(std::optional<int64_t> i) override {
        // A dash marks an item without an index, keeping it apart from one with index 0.
        Add("item", i ? std::to_string(*i) : "-");
    }
    void EndItem() override { Add("enditem"); }
    void EndCollection() override { Add(">"); }

private:
    // Appends by length, not up to a terminator, so zero bytes inside the data are kept.
    void Add(std::string_view event, std::string_view data = {}) {
        Log.append(event).append("[").append(data).append("]\n");
    }
};

// The reference route: convert the text to binary, then log what the binary parser reports.
std::string ThroughBinary(const std::string& text) {
    const std::string binary = TextToBinary(text);
    TInputBuffer in(binary);
    TEventLog log;
    TBinaryParser(in, log).Parse();
    return log.Log;
}

// The route under test: the events come straight from the text, with the same kind of log to
// compare.
std::string Direct(const std::string& text) {
    std::istringstream in(text);
    TEventLog log;
    TextToBinaryEvents(in, log);
    return log.Log;
}

TEST(BinaryForm, TextGivesTheEventsOfItsBinaryForm) {
    // 300 is more than a one-byte length can hold (255), so these reach the cutting of names and
    // the longer form of strings.
    const std::string longName(300, 'n');
    const std::string longText(300, 's');
    // The values sit at size limits: -129 is just below a signed byte, 70000 is beyond 16 bits,
    // and 9223372036854775807 is the largest 64-bit integer. The pair #55357#56832 is a surrogate
    // pair, two codes for one character. When adding a case, keep it valid text, because an
    // exception from either route fails the test.
    const std::string cases[] = {
        // Identifiers the binary form spells its own way, in and out of lists.
        "object T\r\n  A = true\r\n  B = FALSE\r\n  C = NIL\r\n  D = null\r\n"
        "  E = (null Null nil TRUE x)\r\n  F = Other\r\nend\r\n",
        // Strings: ASCII, Latin, Cyrillic, long, empty, wide characters beyond the BMP.
        "object T\r\n  A = 'plain'\r\n  B = 'M'#252'ller'\r\n  C = #1087#1088#1080\r\n"
        "  D = '" + longText + "'\r\n  E = ''\r\n  F = #55357#56832\r\nend\r\n",
        // Numbers of every size and kind.
        "object T\r\n  A = 0\r\n  B = -129\r\n  C = 70000\r\n  D = 9223372036854775807\r\n"
        "  E = 1.5\r\n  F = 3.25s\r\n  G = 12.5c\r\n  H = 2.5d\r\nend\r\n",
        // Sets, binary data, nested lists, collections with and without indexes.
        "object T\r\n  A = []\r\n  B = [a, b, c]\r\n  C = {0A0B}\r\n  D = (1 (2 3) ())\r\n"
        "  E = <\r\n    item\r\n      X = 1\r\n      L = <\r\n        item\r\n        end>\r\n"
        "    end\r\n    item [7]\r\n      Y = 'y'\r\n    end>\r\n  F = <>\r\nend\r\n",
        // Headers with flags and positions, nested objects, names cut at 255 bytes.
        "inherited Form1: TForm\r\n  object " + longName + ": T" + longName + "\r\n    " +
            longName + " = " + longName + "\r\n    S = [" + longName + "]\r\n  end\r\n"
            "  inline Frame1: TFrame [3]\r\n  end\r\n  object TNoName\r\n  end\r\nend\r\n",
    };
    for (const std::string& text : cases) {
        // The texts have no names, so a failure reports the whole text.
        SCOPED_TRACE(text);
        EXPECT_EQ(Direct(text), ThroughBinary(text));
    }
}

TEST(BinaryForm, TheExamplesGiveTheEventsOfTheirBinaryForm) {
    for (const char* name : {"plant.txt", "pump.txt"}) {
        SCOPED_TRACE(name);
        // Opened in binary mode so that line ends reach both routes exactly as stored.
        std::ifstream file(std::string(VELDRIN_EXAMPLES_DIR) + "/" + name,
                           std::ios::binary);
        // Stops the test when an example can't be opened; otherwise the routes would be compared
        // on empty text.
        ASSERT_TRUE(file);
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_EQ(Direct(text.str()), ThroughBinary(text.str()));
    }
}

// Checking must fail with the very message that converting gives, so a user of either sees the
// same error.
TEST(BinaryForm, CheckTextRefusesWhatTheConverterRefuses) {
    // In turn: a property without a value, a missing end, an unknown opening word and a list that
    // is never closed.
    const char* texts[] = {"object T\r\n  A = \r\nend\r\n", "object T\r\n  A = 1\r\n",
                           "thing T\r\nend\r\n", "object T\r\n  A = (1 2\r\nend\r\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string converted;
        try {
            TextToBinary(text);
        } catch (const std::exception& e) {
            // Keeps the message for the comparison below; it stays empty if the conversion
            // succeeds.
            converted = e.what();
        }
        std::istringstream in(text);
        try {
            CheckText(in);
            // Reached when CheckText accepts the text, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // One side is a std::string, so this compares the characters and not the pointers.
            EXPECT_EQ(e.what(), converted);
        }
        // Confirms that the converter refused the text too, so each sample really is malformed.
        EXPECT_FALSE(converted.empty());
    }
}

} // namespace
