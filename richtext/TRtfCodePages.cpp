/*
 * Decodes 8-bit text by code page. Decode takes the cheapest way that fits: ASCII and symbol bytes
 * are copied as they are, other pages go to a Qt decoder kept in decoders_, and Windows-1252, with
 * every page that has no decoder, goes through the table below.
 */
#include "TRtfCodePages.h"

#include <algorithm>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 in 0x80..0x9F only; 0 marks the five unassigned bytes,
// which are kept as the control characters of the same value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Null means the page has no converter here, which sends Decode on to Windows-1252.
const char* ConverterName(int codePage) {
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

// Each byte becomes one UTF-16 unit, so text grows once and is filled in place. For example 0x80
// becomes U+20AC from the table, 0x81 has a 0 there and stays U+0081, and 0xE9 lies outside the
// table and stays U+00E9.
void DecodeWindows1252(std::string_view bytes, QString& text) {
    const qsizetype start = text.size();
    text.resize(start + qsizetype(bytes.size()));
    QChar* out = text.data() + start;
    for (unsigned char b : bytes) {
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0 && kWindows1252High[b - 0x80] != 0) c = kWindows1252High[b - 0x80];
        *out++ = QChar(c);
    }
}

} // namespace

// A page returned here overrides the document's: under \ansicpg1251 a font of charset 0 is still
// decoded as 1252, while one of charset 1 gets 0 and so uses 1251.
int TRtfCodePages::CodePageOfCharset(int charset) {
    switch (charset) {
    case 0: return kWindowsLatin1; // ANSI
    case 2: return kSymbol;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0; // 1 (default) and anything unknown: the document's code page
    }
}

QStringDecoder* TRtfCodePages::DecoderFor(int codePage) {
    auto found = decoders_.find(codePage);
    // The entry may be null: a page without a decoder is remembered too, so it is looked up once.
    if (found != decoders_.end()) return found->second.get();
    std::unique_ptr<QStringDecoder> decoder;
    if (const char* name = ConverterName(codePage)) {
        // Stateless keeps calls apart: a multi-byte character cut off at the end of one run does
        // not take its missing byte from the next.
        decoder = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
        if (!decoder->isValid()) decoder.reset();
    }
    return decoders_.emplace(codePage, std::move(decoder)).first->second.get();
}

void TRtfCodePages::Decode(int codePage, std::string_view bytes, QString& text) {
    if (bytes.empty()) return;
    // One byte from 0x80 up sends the whole run to the decoder, because in double-byte pages the
    // second byte of a character can itself be below 0x80.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
    if (ascii || codePage == kSymbol) {
        text.append(QLatin1StringView(bytes.data(), qsizetype(bytes.size())));
        return;
    }
    if (codePage != kWindowsLatin1) {
        if (QStringDecoder* decoder = DecoderFor(codePage)) {
            text.append(decoder->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
            return;
        }
    }
    DecodeWindows1252(bytes, text);
}
