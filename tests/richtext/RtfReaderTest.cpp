// The reader, one table of cases per group of control words. Each case is the body of a document
// whose header declares two fonts (\f1 Courier New, \f2 Times New Roman) and three colours
// (1 red, 2 blue, 3 the automatic colour).

#include "DocumentDescription.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
    const char* body;
    const char* expected;
};

// The body lands inside the outer group, which is closed after it. \deff0 names a font the table
// lacks, and the cases expect no family for text without \f. In the colour table the first ';'
// ends the empty entry 0 and the last one the empty entry 3.
QByteArray Document(const char* body) {
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f1\\fmodern Courier New;}"
                      "{\\f2\\froman\\fcharset0 Times New Roman;}}"
                      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;;}") +
           body + "}";
}

// Passes each document to one of the OfRtf functions. The body goes into the trace, so a failure
// names its case, and the remaining cases still run.
template <class TDescribe> void CheckAll(const std::vector<TCase>& cases, TDescribe describe) {
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(describe(Document(c.body)), QString::fromUtf8(c.expected));
    }
}

TEST(RtfReader, CharacterAttributes) {
    CheckAll(
        {
            {"plain {\\b bold} {\\i italic} {\\ul under}", "plain bold{b} italic{i} under{u}"},
            {"\\b on\\b0 off\\i on\\i0 off", "on{b}offon{i}off"},
            {"\\ul a\\ulnone b\\uldb c\\ulw d\\ul0 e", "a{u}bcd{u}e"},
            {"\\ulc1 colour of underline only", "colour of underline only"},
            {"\\strike a\\strike0 b\\striked1 c", "a{s}bc{s}"},
            {"\\fs36 big {\\fs15 small}", "big {18pt}small{7.5pt}"},
            {"\\f1 mono {\\f2 serif}\\f9 unknown", "mono {f=Courier New}serif{f=Times New Roman}"
                                                  "unknown"},
            {"{\\cf1 red}{\\cf2 blue}{\\cf3 auto}{\\cf99 none}",
             "red{fg=#ff0000}blue{fg=#0000ff}autonone"},
            {"{\\highlight1 a}{\\cb2 b}{\\chcbpat1 c}", "a{bg=#ff0000}b{bg=#0000ff}c{bg=#ff0000}"},
            {"\\b\\i\\ul\\fs30\\cf1 all\\plain none", "all{15pt b i u fg=#ff0000}none"},
            {"x{\\super 2}{\\sub i}\\super a\\nosupersub b", "x2{sup}i{sub}a{sup}b"},
        },
        RunsOfRtf);
}

// Measures are in twips, 20 to the point: \li720 gives 36, \fi-360 gives -18 and \sb240 gives 12.
// A huge value is clamped, not dropped: \li99999999999 ends as 1584 points, which is 31680 twips.
TEST(RtfReader, ParagraphAttributes) {
    CheckAll(
        {
            {"a\\par b", "left li=0 ri=0 fi=0 sb=0 sa=0|left li=0 ri=0 fi=0 sb=0 sa=0"},
            {"\\qc a\\par\\qr b\\par\\qj c\\par\\ql d",
             "center li=0 ri=0 fi=0 sb=0 sa=0|right li=0 ri=0 fi=0 sb=0 sa=0|"
             "justify li=0 ri=0 fi=0 sb=0 sa=0|left li=0 ri=0 fi=0 sb=0 sa=0"},
            {"\\li720\\ri1440\\fi-360\\sb240\\sa120 a",
             "left li=36 ri=72 fi=-18 sb=12 sa=6"},
            // Paragraph attributes apply to the paragraph their \par ends, and stay until \pard.
            {"a\\qc\\par b\\par\\pard c",
             "center li=0 ri=0 fi=0 sb=0 sa=0|center li=0 ri=0 fi=0 sb=0 sa=0|"
             "left li=0 ri=0 fi=0 sb=0 sa=0"},
            {"\\li99999999999 a", "left li=1584 ri=0 fi=0 sb=0 sa=0"},
        },
        ParagraphsOfRtf);
}

// \ls1 leads through the override to list 7, whose \levelnfc0 means decimal; \ls2 leads to list 8
// and \levelnfc23, a bullet. In the last case no list is defined, and the shown text by itself is
// enough for a disc.
TEST(RtfReader, Bullets) {
    CheckAll(
        {
            // Word 95 numbering: \pn with the shown text in \pntext.
            {"{\\pntext\\f2 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'b7}}\\li720\\fi-360 a\\par "
             "{\\pntext\\f2 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'b7}}b\\par\\pard c",
             "left li=36 ri=0 fi=-18 sb=0 sa=0 disc|left li=36 ri=0 fi=-18 sb=0 sa=0 disc|"
             "left li=0 ri=0 fi=0 sb=0 sa=0"},
            {"{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}a\\par\\pard "
             "{\\*\\pn\\pnlvlbody\\pnucrm}b",
             "left li=0 ri=0 fi=0 sb=0 sa=0 decimal|left li=0 ri=0 fi=0 sb=0 sa=0 I"},
            // Word 97 lists: \ls numbers through the override table to the list table.
            {"{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid7}"
             "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid8}}"
             "{\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}"
             "{\\listtext 1.\\tab}\\ls1 a\\par{\\listtext \\u8226 ?\\tab}\\pard\\ls2 b\\par\\pard c",
             "left li=0 ri=0 fi=0 sb=0 sa=0 decimal|left li=0 ri=0 fi=0 sb=0 sa=0 disc|"
             "left li=0 ri=0 fi=0 sb=0 sa=0"},
            {"{\\listtext -\\tab}only the shown text", "left li=0 ri=0 fi=0 sb=0 sa=0 disc"},
        },
        ParagraphsOfRtf);
}

// A final \par ends its paragraph without opening another, so "one\par two\par" gives two
// paragraphs and "one\par\par" gives "one" and an empty one. \page, \sect and an escaped line end
// break paragraphs as well.
TEST(RtfReader, Text) {
    CheckAll(
        {
            {"one\\par two\\par", "one|two"},
            {"one\\par\\par", "one|"},
            {"a\\line b\\tab c\\page d\\sect e", "a/b\tc|d|e"},
            {"a\\\r\nb\r\nc\\\nd", "a|bc|d"},
            {"\\{\\}\\\\ \\~\\_", "{}\\ \u00a0\u2011"},
            {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
             "\u2014\u2013\u2022\u2018\u2019\u201c\u201d"},
            {"caf\\'e9 \\'80 \\'93q\\'94", "caf\u00e9 \u20ac \u201cq\u201d"},
            {"\\u233?\\u-10179?\\u-8704?x", "\u00e9\U0001F600x"},
            {"\\uc2\\u8364\\'80\\'80x{\\uc0\\u8364 y}\\uc1\\u8364 ?z", "\u20acx\u20acy\u20acz"},
            {"\\uc1\\u8364\\'80\\'80", "\u20ac\u20ac"},
            {"word\\unknownword1 next {\\*\\unknown skipped}end", "wordnext end"},
            {"{\\upr{ansi}{\\*\\ud unicode}}", "unicode"},
            {"{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", "link"},
            {"a{\\pict\\pngblip 0123abcd}b{\\object{\\*\\objdata 01}{\\result x}}c",
             "a\ufffcb\ufffcc"},
            {"a\\bin3 {}}b", "ab"},
            {"{\\v hidden}shown\\v  hidden\\v0  too\\v\\plain  plain", "shown too plain"},
            {"\\trowd\\intbl A1\\cell B1\\cell\\row\\trowd\\intbl\\cell B2\\cell\\row end",
             "A1\tB1|\tB2|end"},
            {"tab\tand ctl\x01 char", "tab\tand ctl char"},
        },
        TextOfRtf);
}

TEST(RtfReader, CodePages) {
    // \'hh bytes decode in the code page of the current font's charset, else of \ansicpg.
    const char* header = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil Arial;}"
                         "{\\f1\\fcharset238 EE;}{\\f2\\fcharset128 MS Mincho;}"
                         "{\\f3\\fcharset161 Greek;}{\\f4\\fcharset0 Western;}{\\f5\\fcharset2 Symbol;}}";
    // The first case has no charset and uses 1251 from the header. \f2 is Shift-JIS, where two
    // bytes make one of these characters: 93 fa is the first and 96 7b the second.
    const std::vector<TCase> cases = {
        {"\\'cf\\'f0\\'e8", "\u041f\u0440\u0438"},
        {"\\f1\\'b9\\'e6", "\u0105\u0107"},
        {"\\f2\\'93\\'fa\\'96\\'7b", "\u65e5\u672c"},
        {"\\f2\\'93\\'fa\\'96{", "\u65e5"}, // half a character at a group end
        {"\\f3\\'e1\\'e2", "\u03b1\u03b2"},
        {"\\f4\\'e9\\'80", "\u00e9\u20ac"},
        {"\\f5\\'b7", "\u00b7"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(TextOfRtf(QByteArray(header) + c.body + "}").left(QString::fromUtf8(c.expected).size()),
                  QString::fromUtf8(c.expected));
    }
    // Without \ansicpg, \mac and \pc choose the code page: e-acute is 8e in Mac Roman and 82 in
    // code page 437.
    EXPECT_EQ(TextOfRtf("{\\rtf1\\mac \\'8e}"), u"\u00e9");
    EXPECT_EQ(TextOfRtf("{\\rtf1\\pc \\'82}"), u"\u00e9");
}

TEST(RtfReader, SkipsDestinationsThatAreNotText) {
    EXPECT_EQ(TextOfRtf("{\\rtf1{\\fonttbl{\\f0 Arial{\\*\\panose 0}{\\*\\falt x};}}"
                        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                        "{\\header head}{\\footer foot}{\\*\\generator G;}text{\\footnote note}}"),
              "text");
}

TEST(RtfReader, FontTableGivesNamesFamiliesAndTheDefault) {
    // The entries stand in the table without groups of their own, so the ';' ends a name. 'a'
    // shows Times because \deff1 makes it the font of text without \f.
    const QByteArray rtf = "{\\rtf1\\deff1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\froman Times;}"
                           "a{\\f0 b}}";
    EXPECT_EQ(RunsOfRtf(rtf), "a{f=Times}b{f=Helvetica}");
    // Special characters and \uN belong to a name as to text (a tab was once dropped).
    EXPECT_EQ(RunsOfRtf("{\\rtf1{\\fonttbl{\\f0 A\\tab B\\u233?;}}x}"), u"x{f=A\tB\u00e9}");
}

TEST(RtfReader, PlainTextWhenNotRtf) {
    EXPECT_EQ(TextOfRtf("plain {\\b text}\r\nline two\rthree"), "plain {\\b text}|line two|three");
    EXPECT_EQ(TextOfRtf("caf\xc3\xa9"), u"caf\u00e9");
    // These bytes are not valid UTF-8, so they are read as Windows-1252, where e9 is e-acute and
    // 80 the euro sign.
    EXPECT_EQ(TextOfRtf("caf\xe9 \x80"), u"caf\u00e9 \u20ac");
    EXPECT_EQ(TextOfRtf(" {\\rtf1 leading space}"), " {\\rtf1 leading space}");
    // Control characters that RTF text cannot carry are dropped from plain text as well.
    EXPECT_EQ(TextOfRtf("a\x0b\x01\tb\x0c"), "a\tb");
}

} // namespace
