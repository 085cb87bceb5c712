#pragma once

#include "TInputBuffer.h"

#include <cstddef>
#include <string>
#include <string_view>

enum class TTokenKind { End, Symbol, String, Integer, Float, Char };

// Splits the text form into tokens and counts its lines. Characters 1 to 32 separate tokens.
// An identifier is a letter or "_" followed by letters, digits and "_". A number starts with a
// digit or "-" ("$" for hexadecimal); a float that has no digits is written "+Inf", "-Inf",
// "+NaN" or "-NaN". A string is a run of quoted parts and "#" codes. Any other character is a
// token of its own.
class TTextLexer {
public:
    explicit TTextLexer(TInputBuffer& in);

    void Next();

    TTokenKind Kind() const { return kind_; }
    int Line() const { return tokenLine_; }
    // Identifier, number digits ("$" left off for hexadecimal; "inf", "-inf", "nan", "-nan" for
    // the floats without digits), or a string's text in WTF-8.
    const std::string& Text() const { return text_; }
    void SwapText(std::string& other) { text_.swap(other); }
    char Char() const { return char_; }
    bool IsChar(char c) const { return kind_ == TTokenKind::Char && char_ == c; }
    // Whether the token is the identifier keyword, in any case.
    bool IsSymbol(std::string_view keyword) const;
    bool IsHex() const { return hex_; }
    // A float's suffix in lower case ('s', 'c', 'd'), or 0.
    char FloatType() const { return floatType_; }
    // A string's length in UTF-16 code units, and whether a "#" code named a surrogate half.
    size_t Units() const { return units_; }
    bool HasSurrogateCodes() const { return surrogateCodes_; }

    // Takes dotted parts that follow an identifier without blanks into it, for a reference
    // such as "LogicForm.PopupMenu1".
    void TakeDottedParts();
    // Reads hexadecimal digit pairs after a "{" token, up to and including the "}".
    void ReadBinary(std::string& bytes);

    [[noreturn]] void Error(const std::string& message) const;

private:
    template <typename TPredicate> void ScanRun(TPredicate accept);
    void ScanIdentifier();
    void ScanNumber();
    // "+Inf", "-Inf", "+NaN" or "-NaN" in any case, with a suffix: the floats without digits.
    bool ScanNonFinite();
    void ScanString();
    void ScanQuoted();
    void ScanCode();
    [[noreturn]] void ErrorHere(const char* message);

    TInputBuffer& in_;
    TTokenKind kind_ = TTokenKind::End;
    int line_ = 1;
    int tokenLine_ = 1;
    std::string text_;
    char char_ = 0;
    bool hex_ = false;
    char floatType_ = 0;
    size_t units_ = 0;
    bool surrogateCodes_ = false;
};
