/*
 * Turns a QTextDocument into RTF bytes in two passes over its blocks. The first runs CharsOf on
 * the formats in use, which fills the font and colour tables; the header then writes these tables,
 * and the second pass writes the blocks, where CharsOf finds the same indexes again. An entry
 * first met after the header would have a number its table lacks. The writing methods share two
 * pieces of state: written_, the character state last put out, and spaceNeeded_, set while the
 * last control word still lacks a delimiter.
 */
#include "TRtfWriter.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxHalfPoints = 3276;

// A point is 20 twips, so 36.0 gives 720. The clamp comes before the multiplication and keeps the
// product within 20 million either way, which fits an int.
int Twips(qreal points) {
    return int(std::lround(std::clamp<qreal>(points, -1e6, 1e6) * 20.0));
}

// The family list wins over the single family property, and an empty first entry counts as unset,
// so the search goes on to the next source.
QString FamilyOf(const QTextCharFormat& format, const QFont& defaultFont) {
    const QVariant families = format.property(QTextFormat::FontFamilies);
    if (families.isValid()) {
        const QStringList list = families.toStringList();
        if (!list.isEmpty() && !list.first().isEmpty()) return list.first();
    }
    if (!format.stringProperty(QTextFormat::FontFamily).isEmpty())
        return format.stringProperty(QTextFormat::FontFamily);
    return defaultFont.family();
}

// A hint of -1 (none known) ends in the default case, "fnil".
const char* FamilyWord(int hint) {
    switch (hint) {
    case QFont::Serif: return "froman";
    case QFont::SansSerif: return "fswiss";
    case QFont::TypeWriter:
    case QFont::Monospace: return "fmodern";
    case QFont::Cursive: return "fscript";
    case QFont::Decorative:
    case QFont::Fantasy: return "fdecor";
    default: return "fnil";
    }
}

} // namespace

QByteArray TRtfWriter::Write(const QTextDocument& document) {
    TRtfWriter writer(document);
    writer.CollectTables();
    writer.WriteHeader();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        writer.WriteBlock(block);
    writer.out_.append("}\r\n");
    return writer.out_;
}

TRtfWriter::TRtfWriter(const QTextDocument& document)
    : document_(document), defaultFont_(document.defaultFont()) {
    // The document's own font is font 0, the default of every run.
    fontIndex_.insert(defaultFont_.family(), 0);
    fontNames_.push_back(defaultFont_.family());
    fontHints_.push_back(-1);
}

// Called for the side effects of CharsOf; the states it returns are dropped.
void TRtfWriter::CollectTables() {
    qsizetype textSize = 0;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        // This test must stay the same as the one in WriteBlock, or an empty paragraph could use a
        // font or colour missing from the tables.
        if (block.length() <= 1) CharsOf(block.charFormat()); // as WriteBlock uses it
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            CharsOf(fragment.fragment().charFormat());
            textSize += fragment.fragment().length();
        }
    }
    out_.reserve(textSize + textSize / 4 + 1024);
}

int TRtfWriter::FontIndex(const QTextCharFormat& format) {
    const QString family = FamilyOf(format, defaultFont_);
    const int hint = format.hasProperty(QTextFormat::FontStyleHint) ? format.fontStyleHint() : -1;
    const auto found = fontIndex_.constFind(family);
    if (found != fontIndex_.cend()) {
        // The first hint given for a family stays. Font 0 starts with -1, so a later run in that
        // family can still supply one.
        int& known = fontHints_[size_t(*found)];
        if (known < 0) known = hint;
        return *found;
    }
    // fontNames_ and fontHints_ grow together, so one index serves both.
    const int index = int(fontNames_.size());
    fontIndex_.insert(family, index);
    fontNames_.push_back(family);
    fontHints_.push_back(hint);
    return index;
}

int TRtfWriter::ColorIndex(const QColor& color) {
    // Alpha is masked off, so two colours that differ just in opacity share one entry.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    const auto found = colorIndex_.constFind(rgb);
    if (found != colorIndex_.cend()) return *found;
    colors_.push_back(color);
    // Taken after the push, so the first colour gets 1.
    const int index = int(colors_.size()); // 0 is the automatic colour
    colorIndex_.insert(rgb, index);
    return index;
}

TRtfCharState TRtfWriter::CharsOf(const QTextCharFormat& format) {
    TRtfCharState chars;
    chars.font = FontIndex(format);
    // pointSizeF() is not positive for a font sized in pixels; 12 points stands in then.
    qreal points = defaultFont_.pointSizeF() > 0 ? defaultFont_.pointSizeF() : 12.0;
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        points = format.fontPointSize();
    else if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > 0)
        points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    // Sizes are kept in half-points: 16 pixels become 12 points and so 24, and 10.3 points round
    // to 21. The limits are half a point and 1638 points.
    chars.halfPoints = std::clamp(int(std::lround(points * 2)), 1, kMaxHalfPoints);
    // An unset property would read as plain text, so its presence is tested first and the default
    // font decides otherwise. Weights from DemiBold up count as bold, since RTF has no finer step
    // here.
    chars.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                              : defaultFont_.bold();
    chars.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                                : defaultFont_.italic();
    chars.underline = format.hasProperty(QTextFormat::FontUnderline) ||
                              format.hasProperty(QTextFormat::TextUnderlineStyle)
                          ? format.fontUnderline()
                          : defaultFont_.underline();
    chars.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                   : defaultFont_.strikeOut();
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        chars.vertical = TRtfCharState::kSuperscript;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        chars.vertical = TRtfCharState::kSubscript;
    // Without a brush the index stays as it was, and WriteChars writes no colour word for 0.
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        chars.foreground = ColorIndex(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        chars.background = ColorIndex(format.background().color());
    return chars;
}

void TRtfWriter::Word(const char* word) {
    out_.append('\\').append(word);
    spaceNeeded_ = true;
}

void TRtfWriter::Word(const char* word, int parameter) {
    out_.append('\\').append(word).append(QByteArray::number(parameter));
    spaceNeeded_ = true;
}

void TRtfWriter::WriteHeader() {
    out_.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    out_.append("{\\fonttbl");
    for (size_t i = 0; i < fontNames_.size(); ++i) {
        out_.append('{');
        Word("f", int(i));
        Word(FamilyWord(fontHints_[i]));
        Word("fcharset", 0);
        WriteText(QString(fontNames_[i]).remove(u';')); // ';' ends the entry
        out_.append(";}");
        spaceNeeded_ = false;
    }
    // The lone ';' is the empty entry 0, the automatic colour, which moves the first of colors_ to
    // index 1.
    out_.append("}\r\n{\\colortbl;");
    for (const QColor& color : colors_) {
        Word("red", color.red());
        Word("green", color.green());
        Word("blue", color.blue());
        out_.append(';');
    }
    out_.append("}\r\n");
    spaceNeeded_ = false;
    // What a reader assumes before any character word: font 0 from \deff0 and RTF's default of 24
    // half-points. A first run in just that state gets no words at all.
    written_ = TRtfCharState();
    written_.font = 0;
    written_.halfPoints = 24;
}

void TRtfWriter::WriteChars(const TRtfCharState& chars) {
    if (chars == written_) return;
    // \plain resets the character properties, so what is off needs no word: a plain run after a
    // bold one gets no \b0. Font and size are restated each time, as \plain resets them too.
    Word("plain");
    Word("f", chars.font);
    Word("fs", chars.halfPoints);
    if (chars.bold) Word("b");
    if (chars.italic) Word("i");
    if (chars.underline) Word("ul");
    if (chars.strike) Word("strike");
    if (chars.vertical == TRtfCharState::kSuperscript) Word("super");
    if (chars.vertical == TRtfCharState::kSubscript) Word("sub");
    if (chars.foreground != 0) Word("cf", chars.foreground);
    if (chars.background != 0) Word("highlight", chars.background);
    written_ = chars;
}

void TRtfWriter::WriteBlock(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    // \pard resets the paragraph properties, so margins of zero can be left out below and nothing
    // carries over from the block before. It leaves character formatting alone, so written_ still
    // holds.
    Word("pard");
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter: Word("qc"); break;
    case Qt::AlignRight: Word("qr"); break;
    case Qt::AlignJustify: Word("qj"); break;
    default: Word("ql"); break;
    }
    if (const int twips = Twips(format.leftMargin())) Word("li", twips);
    if (const int twips = Twips(format.rightMargin())) Word("ri", twips);
    if (const int twips = Twips(format.textIndent())) Word("fi", twips);
    if (const int twips = Twips(format.topMargin())) Word("sb", twips);
    if (const int twips = Twips(format.bottomMargin())) Word("sa", twips);

    // An empty paragraph keeps its own character format (its size sets the line's height).
    if (block.length() <= 1) WriteChars(CharsOf(block.charFormat()));
    if (const QTextList* list = block.textList()) {
        // The numbering as RTF 1.x states it; the \pntext is what readers without lists show.
        const QTextListFormat::Style style = list->format().style();
        out_.append("{\\pntext ");
        spaceNeeded_ = false;
        const bool bullet = style == QTextListFormat::ListDisc ||
                            style == QTextListFormat::ListCircle ||
                            style == QTextListFormat::ListSquare;
        // Disc, circle and square are all shown as the same bullet; numbered styles give the
        // item's text as Qt shows it.
        WriteText(bullet ? QString(QChar(0x2022)) : list->itemText(block));
        Word("tab");
        out_.append("}{\\*\\pn");
        switch (style) {
        case QTextListFormat::ListDecimal: out_.append("\\pnlvlbody\\pndec"); break;
        case QTextListFormat::ListLowerAlpha: out_.append("\\pnlvlbody\\pnlcltr"); break;
        case QTextListFormat::ListUpperAlpha: out_.append("\\pnlvlbody\\pnucltr"); break;
        case QTextListFormat::ListLowerRoman: out_.append("\\pnlvlbody\\pnlcrm"); break;
        case QTextListFormat::ListUpperRoman: out_.append("\\pnlvlbody\\pnucrm"); break;
        // Takes the three bullet styles and any style not named above; 8226 is U+2022.
        default: out_.append("\\pnlvlblt{\\pntxtb\\u8226?}"); break;
        }
        out_.append("\\pnindent0}");
        // The closing brace has ended the \tab word, so a space now would show up as text.
        spaceNeeded_ = false;
    }
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        WriteChars(CharsOf(fragment.fragment().charFormat()));
        WriteText(fragment.fragment().text());
    }
    // The last block gets its \par too; TRtfReader takes a final \par as the end of the paragraph
    // and opens no empty one.
    Word("par");
    out_.append("\r\n");
    spaceNeeded_ = false;
}

void TRtfWriter::WriteText(QStringView text) {
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\t') {
            Word("tab");
            continue;
        }
        // U+2028 is Qt's line break inside a block, so it must not end the paragraph.
        if (c == 0x2028) {
            Word("line");
            continue;
        }
        if (c >= 0x20 && c < 0x7F) {
            // The reader swallows this one space as the word's delimiter. Without it, "7" after
            // \fs24 would read as \fs247, and a text's own leading space would be lost. A
            // following backslash or brace ends the word by itself.
            if (spaceNeeded_) out_.append(' ');
            spaceNeeded_ = false;
            if (c == u'\\' || c == u'{' || c == u'}') out_.append('\\');
            out_.append(char(c));
            continue;
        }
        // \uN takes a signed 16-bit number; the '?' is what readers without Unicode show.
        out_.append("\\u").append(QByteArray::number(int(int16_t(c)))).append('?');
        spaceNeeded_ = false;
    }
}
