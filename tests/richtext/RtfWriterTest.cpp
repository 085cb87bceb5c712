// What the writer puts into the RTF text itself.

#include "TRichTextFile.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Builds a document through a cursor handed to the callback and returns the bytes SaveBytes makes
// of it. The default font is pinned because the expected strings rest on it: it becomes \f0, and
// its 12 points appear as \fs24, since RTF counts font sizes in half points.
QByteArray Written(const std::function<void(QTextCursor&)>& build) {
    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 12));
    QTextCursor cursor(&document);
    build(cursor);
    return TRichTextFile::SaveBytes(document);
}

TEST(RtfWriter, WritesHeaderFontAndColourTables) {
    const QByteArray rtf = Written([](QTextCursor& c) {
        QTextCharFormat format;
        format.setFontFamilies({"Courier New"});
        format.setFontStyleHint(QFont::TypeWriter);
        format.setForeground(QColor(0x12, 0x34, 0x56));
        c.insertText("x", format);
    });
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl"
                               "{\\f0\\fnil\\fcharset0 Liberation Sans;}"
                               "{\\f1\\fmodern\\fcharset0 Courier New;}}"))
        << rtf.constData();
    // The empty entry before the first semicolon is colour 0, so the first real colour is \cf1.
    // 0x12, 0x34 and 0x56 are 18, 52 and 86 in decimal.
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red18\\green52\\blue86;}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\plain\\f1\\fs24\\cf1 x\\par")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
}

TEST(RtfWriter, EscapesTextAndWritesUnicodeWithFallback) {
    struct TCase {
        QString text;
        const char* expected;
    };
    const TCase cases[] = {
        {"a{b}c\\d", "a\\{b\\}c\\\\d"},
        {QString::fromUtf8("caf\u00e9"), "caf\\u233?"},
        {QString::fromUtf8("\u20ac\uffff"), "\\u8364?\\u-1?"},
        {QString::fromUtf8("\U0001F600"), "\\u-10179?\\u-8704?"},
        {"a\tb", "a\\tab b"},
        {QString("a") + QChar(0x2028) + "b", "a\\line b"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.expected);
        const QByteArray rtf = Written([&](QTextCursor& cursor) { cursor.insertText(c.text); });
        EXPECT_TRUE(rtf.contains(QByteArray(c.expected) + "\\par")) << rtf.constData();
        // The cast matters where char is signed: a byte of 0x80 or more would be negative there
        // and pass the comparison.
        for (char byte : rtf) EXPECT_LT((unsigned char)byte, 0x80);
    }
}

TEST(RtfWriter, WritesParagraphAttributesInTwipsAndBulletsAsNumbering) {
    const QByteArray rtf = Written([](QTextCursor& c) {
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        format.setLeftMargin(36);
        format.setRightMargin(9);
        format.setTextIndent(-18);
        c.setBlockFormat(format);
        c.createList(QTextListFormat::ListDisc);
        c.insertText("item");
    });
    // Lengths are multiplied by 20: 36 becomes 720, 9 becomes 180 and -18 becomes -360.
    EXPECT_TRUE(rtf.contains("\\pard\\qc\\li720\\ri180\\fi-360{\\pntext \\u8226?\\tab}"
                             "{\\*\\pn\\pnlvlblt{\\pntxtb\\u8226?}\\pnindent0}item\\par"))
        << rtf.constData();
}

TEST(RtfWriter, WritesOnlyTheAttributesThatChange) {
    const QByteArray rtf = Written([](QTextCursor& c) {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText("a", bold);
        c.insertText("b", QTextCharFormat());
        c.insertBlock();
        c.insertText("c", QTextCharFormat());
    });
    // Leaving bold needs \plain, which resets everything, so font and size are written again. "c"
    // has the format of "b" and gets no character codes, though its paragraph still starts with
    // its own \pard.
    EXPECT_TRUE(rtf.contains("\\pard\\ql\\plain\\f0\\fs24\\b a\\plain\\f0\\fs24 b\\par\r\n"
                             "\\pard\\ql c\\par"))
        << rtf.constData();
}

} // namespace
