// Document -> RTF -> document keeps the text and every attribute the two programs set, and a
// document read back writes the same bytes again.

#include "DocumentDescription.h"
#include "TRichTextFile.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QRegularExpression>
#include <QTextList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The format starts empty, so it holds just the properties that set gives it.
QTextCharFormat Chars(std::function<void(QTextCharFormat&)> set) {
    QTextCharFormat format;
    set(format);
    return format;
}

// Lengths are in points; a negative first gives a hanging indent.
QTextBlockFormat Block(Qt::Alignment align, qreal left = 0, qreal right = 0, qreal first = 0) {
    QTextBlockFormat format;
    format.setAlignment(align);
    format.setLeftMargin(left);
    format.setRightMargin(right);
    format.setTextIndent(first);
    return format;
}

struct TDocumentCase {
    const char* name;
    // Gets a cursor at the start of an empty document.
    std::function<void(QTextCursor&)> build;
};

const std::vector<TDocumentCase> kDocuments = {
    {"character attributes",
     [](QTextCursor& c) {
         c.insertText("plain ");
         // A given format replaces the one before it, so attributes do not pile up from run to
         // run: "italic " is not bold.
         c.insertText("bold ", Chars([](auto& f) { f.setFontWeight(QFont::Bold); }));
         c.insertText("italic ", Chars([](auto& f) { f.setFontItalic(true); }));
         c.insertText("under ", Chars([](auto& f) { f.setFontUnderline(true); }));
         c.insertText("struck ", Chars([](auto& f) { f.setFontStrikeOut(true); }));
         c.insertText("mono18 ", Chars([](auto& f) {
                          f.setFontFamilies({"Courier New"});
                          f.setFontPointSize(18);
                      }));
         // RTF stores sizes in half points, so 10.5 can be kept exactly, as 21.
         c.insertText("half ", Chars([](auto& f) { f.setFontPointSize(10.5); }));
         c.insertText("red ", Chars([](auto& f) { f.setForeground(QColor(255, 0, 0)); }));
         c.insertText("marked ", Chars([](auto& f) { f.setBackground(QColor(255, 255, 0)); }));
         c.insertText("sup", Chars([](auto& f) {
                          f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                      }));
         c.insertText("all", Chars([](auto& f) {
                          f.setFontWeight(QFont::Bold);
                          f.setFontItalic(true);
                          f.setFontUnderline(true);
                          f.setFontFamilies({"Liberation Serif"});
                          f.setForeground(QColor(0, 0, 128));
                      }));
     }},
    {"paragraph attributes",
     [](QTextCursor& c) {
         // Formats the paragraph the document already has; insertBlock here would leave an empty
         // one in front.
         c.setBlockFormat(Block(Qt::AlignLeft, 36, 18, -18));
         c.insertText("left with indents");
         c.insertBlock(Block(Qt::AlignHCenter));
         c.insertText("centred");
         c.insertBlock(Block(Qt::AlignRight, 0, 72));
         c.insertText("right");
         QTextBlockFormat spaced = Block(Qt::AlignJustify, 0, 0, 24);
         spaced.setTopMargin(6);
         spaced.setBottomMargin(12);
         c.insertBlock(spaced);
         c.insertText("justified and spaced");
     }},
    {"bullets and numbers",
     [](QTextCursor& c) {
         c.insertText("before");
         c.insertBlock(Block(Qt::AlignLeft, 36, 0, -18));
         // createList puts the current paragraph into a new list, and insertBlock() without
         // arguments carries the membership on to "two".
         c.createList(QTextListFormat::ListDisc);
         c.insertText("one");
         c.insertBlock();
         c.insertText("two");
         // A block format that names no list leaves the new paragraph outside it, so the decimal
         // list below is separate from the bullets.
         c.insertBlock(Block(Qt::AlignLeft));
         c.insertText("between");
         c.insertBlock(Block(Qt::AlignLeft));
         c.createList(QTextListFormat::ListDecimal);
         c.insertText("first");
         c.insertBlock();
         c.insertText("second");
     }},
    {"text beyond ASCII and special characters",
     [](QTextCursor& c) {
         c.insertText(QString::fromUtf8("Gr\u00fc\u00dfe \u20ac \u65e5\u672c \U0001F600 \u041f"));
         c.insertBlock();
         // Braces and the backslash are RTF syntax and have to be escaped, and U+2028 is a line
         // break within the paragraph.
         c.insertText(QString::fromUtf8("tab\there, line") + QChar(0x2028) + "break {braces} \\ "
                      "back\u00a0slash");
     }},
    {"empty paragraphs keep their size",
     [](QTextCursor& c) {
         c.insertText("a");
         // This paragraph stays empty, so its 20 points exist only in the block's character
         // format, which Describe prints for such paragraphs.
         c.insertBlock(QTextBlockFormat(), Chars([](auto& f) { f.setFontPointSize(20); }));
         c.insertBlock(QTextBlockFormat(), Chars([](auto& f) { f.setFontPointSize(8); }));
         c.insertText("b", Chars([](auto& f) { f.setFontPointSize(8); }));
     }},
    {"empty document", [](QTextCursor&) {}},
};

class RtfRoundTrip : public ::testing::TestWithParam<TDocumentCase> {};

TEST_P(RtfRoundTrip, KeepsTextAndAttributes) {
    QTextDocument original;
    QTextCursor cursor(&original);
    GetParam().build(cursor);

    const QByteArray rtf = TRichTextFile::SaveBytes(original);
    QTextDocument read;
    TRichTextFile::LoadBytes(read, rtf);
    EXPECT_EQ(Describe(read), Describe(original)) << rtf.constData();
    // The second save can catch what Describe does not print: if the reader loses or changes
    // something that the writer puts in the file, the bytes differ.
    EXPECT_EQ(TRichTextFile::SaveBytes(read).toStdString(), rtf.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTrip, ::testing::ValuesIn(kDocuments),
                         [](const auto& info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, and they must still differ after the replacement: "bullets
                             // and numbers" becomes "bullets_and_numbers".
                             QString name = QString::fromUtf8(info.param.name);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

} // namespace
