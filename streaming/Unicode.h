#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text encodings of string values.
//
// The text reader keeps a string as UTF-8 while it reads it. A UTF-16 code unit given by a
// "#" code that is half of a surrogate pair is kept in the three-byte form UTF-8 would give the
// code point if it were allowed (WTF-8); two halves that meet are joined into their character.
// A byte that does not begin a valid UTF-8 sequence stands for the character with the same code
// (Latin-1), so text in a one-byte code page still reads.

inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// Decodes one strict UTF-8 sequence at p and moves p past it; on a byte that does not start a
// valid sequence returns kInvalidUtf8 and moves p by that one byte.
char32_t DecodeUtf8(const unsigned char*& p, const unsigned char* end);

void AppendUtf8(std::string& text, char32_t code);

// Appends one UTF-16 code unit to WTF-8 text, joining a low surrogate to a high one before it.
void AppendCodeUnit(std::string& text, char16_t unit);
// Appends WTF-8 text to WTF-8 text, joining surrogate halves that meet at the seam.
void AppendWtf8(std::string& text, std::string_view more);
// Whether WTF-8 text holds a surrogate half that has no partner.
bool HasLoneSurrogate(std::string_view text);
// WTF-8 text as UTF-16 code units, little-endian.
std::string Wtf8ToUtf16Le(std::string_view text);

// The UTF-16 code units of UTF-8 text (Latin-1 for invalid bytes).
void Utf8ToUnits(std::string_view text, std::u16string& units);
// The UTF-16 code units of little-endian bytes (an odd last byte is ignored).
void Utf16LeToUnits(std::string_view bytes, std::u16string& units);

// Valid UTF-8 of a string value in any of the three encodings; a lone surrogate becomes U+FFFD.
std::string Latin1ToUtf8(std::string_view bytes);
std::string Utf16LeToUtf8(std::string_view bytes);
std::string MendUtf8(std::string_view text);

bool IsAscii(std::string_view text);

// Text read from a file, made fit to be shown in a message: control characters and bytes that
// do not form UTF-8 are written as "#" codes, as the text form writes characters.
std::string PrintableText(std::string_view text);
