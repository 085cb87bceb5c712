// Files written by a real word processor: LibreOffice Writer 7.4 converted the HTML documents in
// fixtures/ to RTF (soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf).

#include "DocumentDescription.h"
#include "TRichTextFile.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QTextBlock BlockAt(const QTextDocument& document, int number) {
    return document.findBlockByNumber(number);
}

TEST(RtfFixture, LibreOfficeFormattingReadsWithTextAndAttributes) {
    QTextDocument document;
    TRichTextFile::Load(document, RICHTEXT_FIXTURES "/formatting.rtf");

    EXPECT_EQ(TextOf(document),
              QString::fromUtf8("Plain bold italic underline struck red marked.|Centred paragraph|"
                                "Right, mono 16|Justified with indents|First bullet|Second bullet|"
                                "One|Two|Caf\u00e9 \u2013 na\u00efve \u20ac5 "
                                "\u041f\u0440\u0438\u0432\u0435\u0442 \u65e5\u672c"));

    // The first paragraph's runs, each with its attributes; LibreOffice states black text.
    const QString family = "f=Liberation Serif";
    EXPECT_EQ(RunsOf(document).section('|', 0, 0),
              QString("Plain {%1 fg=#000000}bold{%1 b fg=#000000} {%1 fg=#000000}"
                      "italic{%1 i fg=#000000} {%1 fg=#000000}underline{%1 u fg=#000000} "
                      "{%1 fg=#000000}struck{%1 s fg=#000000} {%1 fg=#000000}red{%1 fg=#ff0000} "
                      "{%1 fg=#000000}marked{%1 fg=#000000 bg=#ffff00}.{%1 fg=#000000}")
                  .arg(family));
    EXPECT_EQ(RunsOf(document).section('|', 2, 2),
              "Right, mono 16{f=Liberation Mono 16pt fg=#000000}");

    const QStringList paragraphs = ParagraphsOf(document).split('|');
    ASSERT_EQ(paragraphs.size(), 9);
    EXPECT_EQ(paragraphs[0], "left li=0 ri=0 fi=0 sb=0 sa=7");
    EXPECT_EQ(paragraphs[1], "center li=0 ri=0 fi=0 sb=0 sa=7");
    EXPECT_EQ(paragraphs[2], "right li=0 ri=0 fi=0 sb=0 sa=7");
    EXPECT_EQ(paragraphs[3], "justify li=72 ri=36 fi=-18 sb=0 sa=7");
    EXPECT_EQ(paragraphs[4], "left li=35.45 ri=0 fi=-14.15 sb=0 sa=0 disc");
    EXPECT_EQ(paragraphs[5], "left li=35.45 ri=0 fi=-14.15 sb=0 sa=7 disc");
    EXPECT_EQ(paragraphs[6], "left li=35.45 ri=0 fi=-14.15 sb=0 sa=0 decimal");
    EXPECT_EQ(paragraphs[7], "left li=35.45 ri=0 fi=-14.15 sb=0 sa=7 decimal");
    EXPECT_EQ(BlockAt(document, 4).textList(), BlockAt(document, 5).textList());
    EXPECT_NE(BlockAt(document, 5).textList(), BlockAt(document, 6).textList());
}

TEST(RtfFixture, LibreOfficePicturesTablesAndFieldsRead) {
    QTextDocument document;
    TRichTextFile::Load(document, RICHTEXT_FIXTURES "/objects.rtf");
    // The picture is one placeholder (LibreOffice writes it twice, once for readers without
    // pictures); each table row is a paragraph of tab-separated cells; a field shows its result.
    EXPECT_EQ(TextOf(document), QString::fromUtf8("Before \ufffc after the picture.|A1\tB1|A2\tB2|"
                                                  "After a page break, a link."));
    EXPECT_EQ(RunsOf(document).section('|', 3, 3),
              "After a page break, {f=Liberation Sans 11pt fg=#000000}"
              "a link{f=Liberation Sans 11pt u fg=#000080}.{f=Liberation Sans 11pt fg=#000000}");
}

} // namespace
