#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The flags of an object's prefix byte.
inline constexpr uint8_t kFlagInherited = 1;
inline constexpr uint8_t kFlagChildPos = 2;
inline constexpr uint8_t kFlagInline = 4;

// The high four bits of a prefix byte are all set; a class name is never that long in practice.
inline constexpr uint8_t kPrefixMask = 0xF0;

// The longest short string of the binary form (names, identifiers, set members): longer ones are
// cut to this many bytes.
inline constexpr size_t kShortStringMax = 255;

// Identifiers such as True and nil are recognised without regard to ASCII case.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

// Objects, lists, collections and their items nest at most this deep; the readers refuse deeper
// input with "Invalid stream format: nesting too deep (more than 1000 levels)". Diagrams nest
// about ten deep, and the text form needs indentation that grows with the depth, so a small
// binary stream nested without end would otherwise become a text beyond any disk.
inline constexpr size_t kMaxNesting = 1000;

inline constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

// The value tags of the binary form.
enum TValueTag : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
};

inline constexpr uint8_t kLastValueTag = vaUTF8String;

// How the bytes of a string value are to be read.
enum class TStringEncoding : uint8_t {
    Ansi, // one byte a character (tags 6 and 12)
    Utf8, // UTF-8 (tag 20); the binary writer stores pure ASCII as tag 6 or 12
    Wide, // UTF-16 code units, little-endian (tag 18)
};

// What precedes an object's properties: flags, child position, class and object name.
struct TObjectHeader {
    uint8_t Flags = 0;
    int64_t Position = 0; // meaningful with kFlagChildPos
    std::string ClassName;
    std::string Name;
};
