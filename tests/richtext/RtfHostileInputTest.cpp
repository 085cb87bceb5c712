// Damaged and hostile input reads without crashing, in bounded time and memory. (Time is the
// fuzz target's and the benchmark's to measure; these cases only have to finish.)

#include "DocumentDescription.h"
#include "TRichTextFile.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QByteArray Repeat(const QByteArray& part, int count) {
    return part.repeated(count);
}

TEST(RtfHostileInput, ReadsWhatItCanOfDamagedDocuments) {
    struct TCase {
        const char* name;
        QByteArray rtf;
        const char* text;
    };
    // The binary case gives its length because a NUL byte would end the string early: 8 bytes up
    // to the 'a' and 4 of junk make 12, which also cuts off the closing brace.
    const TCase cases[] = {
        {"truncated in a control word", "{\\rtf1 abc\\b", "abc"},
        {"truncated in a hex escape", "{\\rtf1 abc\\'", "abc"},
        {"truncated after a backslash", "{\\rtf1 abc\\", "abc"},
        {"truncated in a \\u fallback", "{\\rtf1\\uc5 abc\\u233", "abc\u00e9"},
        {"unbalanced closing groups", "{\\rtf1 a}}}}b", "a"},
        {"no closing groups", "{\\rtf1{{{{a", "a"},
        {"huge numbers", "{\\rtf1\\fs999999999999999999999\\li-99999999999999 x\\f2147483648 y"
                         "\\uc99999999999\\u999999999999 z}",
         "xy"},
        {"huge \\bin length", "{\\rtf1 a\\bin999999999999 bcd}", "a"},
        {"negative \\bin length", "{\\rtf1 a\\bin-5 b}", "ab"},
        {"control word of a thousand letters",
         "{\\rtf1 a\\" + QByteArray(1000, 'x') + "1 b}", "ab"},
        {"binary junk", QByteArray("{\\rtf1 a\0\x01\xff\xfe}", 12), "a\u00ff\u00fe"},
        {"structure characters", "{\\rtf1 a\\u8233?b\\u-560?\\u-559?c\\u10?\\u13?\\u0?d}", "abcd"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the expected length is compared, so the cases do not pin down what follows; for the
        // unbalanced groups, a 'b' after the 'a' would pass too.
        EXPECT_EQ(TextOfRtf(c.rtf).left(int(QString::fromUtf8(c.text).size())),
                  QString::fromUtf8(c.text));
    }
}

TEST(RtfHostileInput, DeepNestingIsReadWithoutRecursion) {
    // A reader that called itself for each group would run out of stack at this depth.
    const int depth = 1'000'000;
    const QByteArray rtf = "{\\rtf1 a" + Repeat("{\\b ", depth) + "deep" + Repeat("}", depth) + "z}";
    // Groups beyond the reader's depth limit are skipped as a whole.
    EXPECT_EQ(TextOfRtf(rtf), "az");
    // A hundred levels are within the limit. The bold ends with the innermost group, so 'z' is
    // regular again.
    const QByteArray shallow = "{\\rtf1 a" + Repeat("{", 100) + "\\b deep" + Repeat("}", 100) + "z}";
    EXPECT_EQ(RunsOfRtf(shallow), "adeep{b}z");
}

TEST(RtfHostileInput, HugeTablesStayBounded) {
    QByteArray fonts = "{\\rtf1{\\fonttbl";
    // Both tables get 100,000 entries and the text selects the last font. The check is on the text
    // alone, so it does not say which entries are kept.
    for (int i = 0; i < 100'000; ++i)
        fonts += "\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";";
    fonts += "}{\\colortbl" + Repeat(";\\red1", 100'000) + "}\\f99999\\cf99999 x}";
    EXPECT_EQ(TextOfRtf(fonts), "x");
}

} // namespace
