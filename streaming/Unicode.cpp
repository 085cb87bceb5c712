/*
 * Converts string values between UTF-8, WTF-8, UTF-16 and Latin-1. The conversions from UTF-8 and
 * WTF-8 share one loop, ForEachCode, which takes a decoder and a sink and replaces each
 * undecodable byte by its own value, so they cannot fail on bad input. The strict decoder refuses
 * surrogate halves, and the WTF-8 one tries them first and then falls back to it. The append
 * functions join halves as text grows, and HasLoneSurrogate relies on that.
 */
#include "Unicode.h"

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool IsHighSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

bool IsLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

// The surrogate half encoded by the three bytes at p (ED A0..BF xx), or 0.
char32_t SurrogateAt(const unsigned char* p) {
    // Zero can mean "none" because a result is at least 0xD000. For example, ED A0 BD gives 0xD000
    // + 0x800 + 0x3D = 0xD83D.
    if (p[0] != 0xED || p[1] < 0xA0 || !IsContinuation(p[2])) return 0;
    return 0xD000 | (static_cast<char32_t>(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
}

// Decodes WTF-8: like DecodeUtf8, but also takes the three-byte form of a surrogate half.
char32_t DecodeWtf8(const unsigned char*& p, const unsigned char* end) {
    // SurrogateAt reads three bytes without knowing the end, so the length is checked first.
    if (end - p >= 3) {
        if (const char32_t surrogate = SurrogateAt(p)) {
            p += 3;
            return surrogate;
        }
    }
    return DecodeUtf8(p, end);
}

void AppendUnitsOf(std::u16string& units, char32_t code) {
    if (code >= 0x10000) {
        // Splits the 20 bits left after the subtraction: 0x1F600 becomes 0xF600, whose top ten
        // bits give 0xD83D and low ten 0xDE00.
        code -= 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        units.push_back(static_cast<char16_t>(code));
    }
}

// Calls take(code) for each character of text, as decode reads them; a byte that starts no
// character stands for itself (Latin-1).
template <typename TDecode, typename TTake>
void ForEachCode(std::string_view text, TDecode decode, TTake take) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // The decoder moves p even when it fails, so the offending byte has to be remembered
        // beforehand.
        const unsigned char* start = p;
        const char32_t code = decode(p, end);
        take(code == kInvalidUtf8 ? *start : code);
    }
}

} // namespace

// Needs p < end, as the first byte is read at once. A failure skips only the lead byte, so the
// bytes after it are tried again: in E2 41 the E2 is invalid but the "A" is still read.
char32_t DecodeUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
        ++p;
        return lead;
    }
    int length;
    char32_t code;
    char32_t minimum;
    // C0 and C1 are left out because they could only begin overlong forms, and leads above F4
    // because they would pass 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++p;
        return kInvalidUtf8;
    }
    if (end - p < length) {
        ++p;
        return kInvalidUtf8;
    }
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(p[i])) {
            ++p;
            return kInvalidUtf8;
        }
        // Each continuation byte adds six bits: E2 82 AC runs through 0x2, 0x82 and 0x20AC.
        code = (code << 6) | (p[i] & 0x3F);
    }
    // The minimum refuses overlong forms: E0 9F BF decodes to 0x7FF, which fits in two bytes.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++p;
        return kInvalidUtf8;
    }
    p += length;
    return code;
}

// Surrogate halves are encoded like other codes instead of being refused; AppendCodeUnit depends
// on this.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (code >> 18)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void AppendCodeUnit(std::string& text, char16_t unit) {
    if (IsLowSurrogate(unit) && text.size() >= 3) {
        // Three bytes back is enough to find a high half, since ED never occurs inside another
        // character. The half is cut off and replaced by the four bytes of the pair: 0xD83D and
        // 0xDE00 give 0x1F600.
        const auto* tail = reinterpret_cast<const unsigned char*>(text.data() + text.size() - 3);
        const char32_t high = SurrogateAt(tail);
        if (IsHighSurrogate(high)) {
            text.resize(text.size() - 3);
            AppendUtf8(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
    }
    AppendUtf8(text, unit); // a surrogate half goes in as its three-byte form
}

void AppendWtf8(std::string& text, std::string_view more) {
    // Only the first character of the added text can complete a pair. A low half with no high one
    // before it goes in unchanged.
    if (more.size() >= 3) {
        const auto* head = reinterpret_cast<const unsigned char*>(more.data());
        const char32_t low = SurrogateAt(head);
        if (IsLowSurrogate(low)) {
            AppendCodeUnit(text, static_cast<char16_t>(low));
            more.remove_prefix(3);
        }
    }
    text.append(more);
}

bool HasLoneSurrogate(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    // Stepping by single bytes finds no false match, as ED is never a continuation byte. Each half
    // found counts as lone, because joined pairs are stored as four bytes.
    for (; end - p >= 3; ++p) {
        if (SurrogateAt(p) != 0) return true;
    }
    return false;
}

std::string Wtf8ToUtf16Le(std::string_view text) {
    std::u16string units;
    // Enough for the whole text: a character never has more units than bytes.
    units.reserve(text.size());
    ForEachCode(text, DecodeWtf8, [&](char32_t code) { AppendUnitsOf(units, code); });
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

void Utf8ToUnits(std::string_view text, std::u16string& units) {
    units.clear();
    // The strict decoder is used, so an encoded surrogate half comes out as three Latin-1
    // characters, not as one unit.
    ForEachCode(text, DecodeUtf8, [&](char32_t code) { AppendUnitsOf(units, code); });
}

void Utf16LeToUnits(std::string_view bytes, std::u16string& units) {
    units.clear();
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts to unsigned char keep a byte above 127 from setting the bits of the other
        // half.
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(text, static_cast<unsigned char>(c));
    return text;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    std::u16string units;
    Utf16LeToUnits(bytes, units);
    std::string text;
    text.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The low half is consumed by the ++i below, so the loop does not meet it again as a lone
        // one.
        if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
            code = kReplacement;
        }
        AppendUtf8(text, code);
    }
    return text;
}

std::string MendUtf8(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    ForEachCode(text, DecodeUtf8, [&](char32_t code) { AppendUtf8(mended, code); });
    return mended;
}

bool IsAscii(std::string_view text) {
    // True for empty text as well.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string PrintableText(std::string_view text) {
    std::string printable;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const auto* start = p;
        const char32_t code = DecodeUtf8(p, end);
        // Tab and line breaks are control characters too, so a message stays on one line: "a",
        // line feed, "b" becomes "a#10b". An invalid byte is shown by its own value.
        if (code == kInvalidUtf8 || code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            printable += '#';
            printable += std::to_string(code == kInvalidUtf8 ? *start : code);
        } else {
            printable.append(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start));
        }
    }
    return printable;
}
