#pragma once

#include <QString>
#include <QStringDecoder>
#include <map>
#include <memory>
#include <string_view>

// The code pages of RTF's 8-bit text (\'hh and raw bytes): Windows ANSI code pages chosen by
// \ansicpg, \mac, \pc, \pca or by a font's \fcharset. Windows-1252 and plain ASCII are decoded
// here; other code pages go through Qt's converters, with Windows-1252 where Qt has none.
class TRtfCodePages {
public:
    static constexpr int kWindowsLatin1 = 1252;
    static constexpr int kSymbol = 42; // symbol fonts: bytes are shown as Latin-1 characters

    // The code page of a font's \fcharset, or 0 when the charset names none (use the document's).
    static int CodePageOfCharset(int charset);

    // Decodes bytes in the given code page and appends them to text.
    void Decode(int codePage, std::string_view bytes, QString& text);

private:
    QStringDecoder* DecoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};
