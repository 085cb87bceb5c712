/*
 * Turns a text document into a single line of text, so that a test can compare documents as
 * strings and a failure shows the difference. One shared loop walks the blocks from first to last,
 * applies a describing function to each and joins the results with '|'. Runs print as their text
 * followed by the attributes in braces, paragraphs as alignment, measures and list style. The
 * variants that take RTF bytes first read them into a single static document, which the next such
 * call replaces.
 */
#include "DocumentDescription.h"

#include "TRichTextFile.h"

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

QString Family(const QTextCharFormat& format, const QTextDocument& document) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? document.defaultFont().family() : families.first();
}

QString Attributes(const QTextCharFormat& format, const QTextDocument& document) {
    QStringList parts;
    if (Family(format, document) != document.defaultFont().family())
        parts << "f=" + Family(format, document);
    // An unset point size would read as 0, so the property is checked first and the document's
    // default size stands in for it.
    const qreal size = format.hasProperty(QTextFormat::FontPointSize)
                           ? format.fontPointSize()
                           : document.defaultFont().pointSizeF();
    // The comparison is with 12 and not with the document's default, so in a document whose
    // default is 10 points an unsized run shows "10pt".
    if (size != 12) parts << QString::number(size) + "pt";
    if (format.fontWeight() >= QFont::DemiBold) parts << "b";
    if (format.fontItalic()) parts << "i";
    if (format.fontUnderline()) parts << "u";
    if (format.fontStrikeOut()) parts << "s";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) parts << "sup";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) parts << "sub";
    // A colour shows when it is set, even if it is black; a run without the property shows none.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << "fg=" + format.foreground().color().name();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        parts << "bg=" + format.background().color().name();
    return parts.isEmpty() ? QString() : "{" + parts.join(' ') + "}";
}

QString ListName(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (list == nullptr) return QString();
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: return " disc";
    case QTextListFormat::ListCircle: return " circle";
    case QTextListFormat::ListSquare: return " square";
    case QTextListFormat::ListDecimal: return " decimal";
    case QTextListFormat::ListLowerAlpha: return " a";
    case QTextListFormat::ListUpperAlpha: return " A";
    case QTextListFormat::ListLowerRoman: return " i";
    case QTextListFormat::ListUpperRoman: return " I";
    default: return " list";
    }
}

QString Paragraph(const QTextBlock& block) {
    const QTextBlockFormat f = block.blockFormat();
    QString align = "left";
    switch (f.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter: align = "center"; break;
    case Qt::AlignRight: align = "right"; break;
    case Qt::AlignJustify: align = "justify"; break;
    default: break;
    }
    // %7 has no space before it because ListName brings its own, which leaves no trailing space
    // for a paragraph outside a list.
    return QString("%1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6%7")
        .arg(align)
        .arg(f.leftMargin())
        .arg(f.rightMargin())
        .arg(f.textIndent())
        .arg(f.topMargin())
        .arg(f.bottomMargin())
        .arg(ListName(block));
}

QString ShownText(QString text) {
    return text.replace(QChar(0x2028), u'/');
}

template <class TDescribe> QString JoinBlocks(const QTextDocument& document, TDescribe describe) {
    QStringList parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        parts << describe(block);
    return parts.join('|');
}

// The document stays alive after the return so the callers can describe it, but the next call
// deletes it: take the text out before loading again.
QTextDocument* Loaded(const QByteArray& rtf) {
    static QTextDocument* document = nullptr;
    delete document;
    document = new QTextDocument;
    TRichTextFile::LoadBytes(*document, rtf);
    return document;
}

} // namespace

QString TextOf(const QTextDocument& document) {
    return JoinBlocks(document, [](const QTextBlock& block) { return ShownText(block.text()); });
}

QString RunsOf(const QTextDocument& document) {
    return JoinBlocks(document, [&](const QTextBlock& block) {
        QString runs;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs += ShownText(it.fragment().text()) + Attributes(it.fragment().charFormat(), document);
        return runs;
    });
}

QString ParagraphsOf(const QTextDocument& document) {
    return JoinBlocks(document, Paragraph);
}

QString Describe(const QTextDocument& document) {
    return JoinBlocks(document, [&](const QTextBlock& block) {
        QString text = Paragraph(block) + ": ";
        // A block's length counts its separator, so 1 means no text. Such a block has no
        // fragments, and its size can be seen only in the block's own character format, as in
        // "(empty){20pt}".
        if (block.length() <= 1) text += "(empty)" + Attributes(block.charFormat(), document);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            text += ShownText(it.fragment().text()) + Attributes(it.fragment().charFormat(), document);
        return text;
    });
}

QString RunsOfRtf(const QByteArray& rtf) {
    return RunsOf(*Loaded(rtf));
}

QString TextOfRtf(const QByteArray& rtf) {
    return TextOf(*Loaded(rtf));
}

QString ParagraphsOfRtf(const QByteArray& rtf) {
    return ParagraphsOf(*Loaded(rtf));
}
