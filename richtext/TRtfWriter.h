#pragma once

#include "TRtfCharState.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

// Writes a QTextDocument as RTF 1.x: a font table, a colour table, every paragraph with its
// alignment, indents, spacing and bullets, and every run with its font, size, bold, italic,
// underline, strike-out, super- or subscript and colours. Text outside 7-bit ASCII is written
// as \uN with a '?' for readers that know no Unicode. TRtfReader reads what this writes back to
// the same text and attributes.
class TRtfWriter {
public:
    static QByteArray Write(const QTextDocument& document);

private:
    explicit TRtfWriter(const QTextDocument& document);
    void CollectTables();
    void WriteHeader();
    void WriteBlock(const QTextBlock& block);
    void WriteChars(const TRtfCharState& chars);
    void WriteText(QStringView text);
    TRtfCharState CharsOf(const QTextCharFormat& format);
    int FontIndex(const QTextCharFormat& format);
    int ColorIndex(const QColor& color);
    void Word(const char* word);
    void Word(const char* word, int parameter);

    const QTextDocument& document_;
    QFont defaultFont_;
    QByteArray out_;
    QHash<QString, int> fontIndex_;
    std::vector<QString> fontNames_;
    std::vector<int> fontHints_; // QFont::StyleHint, or -1 when the document names none
    QHash<QRgb, int> colorIndex_;
    std::vector<QColor> colors_;
    TRtfCharState written_;
    bool spaceNeeded_ = false; // a control word was written that text must be separated from
};
