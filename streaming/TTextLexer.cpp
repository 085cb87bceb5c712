/*
 * Turns buffered input into one token at a time. Next skips blanks, looks at the first character
 * and picks a scanner, which leaves the kind, text and extra fields for the accessors. Scanners
 * work on the bytes between Current and End and call Fill when these run out, so a token may span
 * refills. TakeDottedParts and ReadBinary are called by the parser instead, straight after the
 * token they continue. line_ follows the reading position, while tokenLine_ keeps the line where
 * the token began, for errors.
 */
#include "TTextLexer.h"

#include "EParserError.h"
#include "Unicode.h"

#include <algorithm>

namespace {

constexpr const char* kInvalidString = "Invalid string constant";
constexpr const char* kInvalidBinary = "Invalid binary value";

// Character 0 is not a blank, so Next returns it as a Char token.
bool IsBlank(int c) {
    return c >= 1 && c <= 32;
}

bool IsLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsIdentChar(int c) {
    return IsLetter(c) || IsDigit(c);
}

bool IsNumberChar(int c) {
    return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

int HexValue(int c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

int LowerCase(int c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

} // namespace

TTextLexer::TTextLexer(TInputBuffer& in) : in_(in) {
    // A byte order mark, as some editors put in front of UTF-8 text.
    if (in_.PeekAt(0) == 0xEF && in_.PeekAt(1) == 0xBB && in_.PeekAt(2) == 0xBF) in_.Skip(3);
}

void TTextLexer::Next() {
    for (;;) {
        const char* p = in_.Current();
        const char* end = in_.End();
        while (p < end && IsBlank(static_cast<unsigned char>(*p))) {
            if (*p == '\n') ++line_;
            ++p;
        }
        in_.SetCurrent(p);
        if (p < end) break;
        if (!in_.Fill()) {
            kind_ = TTokenKind::End;
            tokenLine_ = line_;
            return;
        }
    }
    tokenLine_ = line_;
    const int c = static_cast<unsigned char>(*in_.Current());
    if (IsLetter(c)) {
        ScanIdentifier();
    } else if ((c == '+' || c == '-') && ScanNonFinite()) {
        return;
    } else if (IsDigit(c) || c == '-' || c == '$') {
        ScanNumber();
    } else if (c == '\'' || c == '#') {
        ScanString();
    } else {
        kind_ = TTokenKind::Char;
        char_ = static_cast<char>(c);
        in_.Advance();
    }
}

bool TTextLexer::IsSymbol(std::string_view keyword) const {
    // The four-iterator std::equal also compares lengths, so "ends" does not match "end".
    return kind_ == TTokenKind::Symbol &&
           std::equal(text_.begin(), text_.end(), keyword.begin(), keyword.end(),
                      [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

// Appends to text_ without clearing it, so a caller starting a new token must clear it first.
// Stops at the first character refused or at the end of input.
template <typename TPredicate> void TTextLexer::ScanRun(TPredicate accept) {
    for (;;) {
        const char* start = in_.Current();
        const char* p = start;
        const char* end = in_.End();
        while (p < end && accept(static_cast<unsigned char>(*p)))
            ++p;
        text_.append(start, p);
        in_.SetCurrent(p);
        if (p < end || !in_.Fill()) return;
    }
}

void TTextLexer::ScanIdentifier() {
    kind_ = TTokenKind::Symbol;
    text_.clear();
    ScanRun([](int c) { return IsIdentChar(c); });
}

void TTextLexer::TakeDottedParts() {
    // A letter must follow the dot; in "A.1" the dot stays in the input as the next token.
    while (in_.PeekAt(0) == '.' && IsLetter(in_.PeekAt(1))) {
        text_.push_back('.');
        in_.Advance();
        ScanRun([](int c) { return IsIdentChar(c); });
    }
}

void TTextLexer::ScanNumber() {
    kind_ = TTokenKind::Integer;
    text_.clear();
    floatType_ = 0;
    hex_ = *in_.Current() == '$';
    // Returns before the suffix test, since "c" and "d" are digits here: "$1c" is the number 28.
    if (hex_) {
        in_.Advance();
        ScanRun([](int c) { return HexValue(c) >= 0; });
        return;
    }
    // The first character is taken unseen, so a "-" alone becomes an Integer token that the
    // parser's conversion refuses.
    text_.push_back(*in_.Current());
    in_.Advance();
    ScanRun([](int c) { return IsDigit(c); });
    const size_t integerLength = text_.size();
    // This run is loose: "1.2.3" becomes one Float token, and the parser's conversion refuses it.
    // A plain "12" adds nothing here and stays an Integer unless a suffix follows.
    ScanRun([](int c) { return IsNumberChar(c); });
    if (text_.size() > integerLength) kind_ = TTokenKind::Float;
    const char suffix = LowerCase(static_cast<char>(in_.Peek()));
    if (suffix == 's' || suffix == 'c' || suffix == 'd') {
        kind_ = TTokenKind::Float;
        floatType_ = suffix;
        in_.Advance();
    }
}

// Looks ahead with PeekAt and consumes nothing before the whole word matches, so after false Next
// can still treat the sign in another way.
bool TTextLexer::ScanNonFinite() {
    for (const std::string_view name : {"inf", "nan"}) {
        // Position 0 is the sign; after a match at is 4, where a suffix may stand.
        size_t at = 1;
        while (at <= name.size() && LowerCase(in_.PeekAt(at)) == name[at - 1])
            ++at;
        if (at <= name.size()) continue;
        const int suffix = LowerCase(in_.PeekAt(at));
        const bool hasSuffix = suffix == 's' || suffix == 'c' || suffix == 'd';
        // A further identifier character means a longer word: "-Infd" is accepted, "-Info" is not.
        if (IsIdentChar(in_.PeekAt(at + (hasSuffix ? 1 : 0)))) return false;
        kind_ = TTokenKind::Float;
        hex_ = false;
        floatType_ = hasSuffix ? static_cast<char>(suffix) : 0;
        text_ = *in_.Current() == '-' ? "-" : "";
        text_ += name;
        in_.Skip(at + (hasSuffix ? 1 : 0));
        return true;
    }
    return false;
}

// Parts must touch to form one token: 'a'#13'b' is a single string of three units, and a blank
// ends it.
void TTextLexer::ScanString() {
    kind_ = TTokenKind::String;
    text_.clear();
    units_ = 0;
    surrogateCodes_ = false;
    for (;;) {
        const int c = in_.Peek();
        if (c == '\'') {
            in_.Advance();
            ScanQuoted();
        } else if (c == '#') {
            in_.Advance();
            ScanCode();
        } else {
            return;
        }
    }
}

void TTextLexer::ScanQuoted() {
    for (;;) {
        const char* start = in_.Current();
        const char* p = start;
        const char* end = in_.End();
        while (p < end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '\'' || c == '\r' || c == '\n' || c >= 0x80) break;
            ++p;
        }
        text_.append(start, p);
        // The run holds ASCII only, so its bytes and its UTF-16 units are equal in number.
        units_ += static_cast<size_t>(p - start);
        in_.SetCurrent(p);
        if (p == end) {
            if (!in_.Fill()) ErrorHere(kInvalidString);
            continue;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c == '\'') {
            in_.Advance();
            // A second quote straight after the first stands for one quote in the text, as in
            // 'it''s'; anything else closes the part.
            if (in_.Peek() != '\'') return;
            text_.push_back('\'');
            ++units_;
            in_.Advance();
        } else if (c == '\r' || c == '\n') {
            ErrorHere(kInvalidString);
        } else {
            // Ensure may refill the buffer, so the pointers are fetched again after it. Four bytes
            // hold the longest UTF-8 sequence.
            in_.Ensure(4);
            const auto* q = reinterpret_cast<const unsigned char*>(in_.Current());
            const auto* available = reinterpret_cast<const unsigned char*>(in_.End());
            char32_t code = DecodeUtf8(q, std::min(available, q + 4));
            // A byte that does not decode stands for the character of the same number: a lone 0xE9
            // becomes U+00E9.
            if (code == kInvalidUtf8) code = c;
            AppendUtf8(text_, code);
            units_ += code >= 0x10000 ? 2 : 1;
            in_.SetCurrent(reinterpret_cast<const char*>(q));
        }
    }
}

void TTextLexer::ScanCode() {
    unsigned code = 0;
    int digits = 0;
    while (IsDigit(in_.Peek())) {
        code = code * 10 + static_cast<unsigned>(in_.Peek() - '0');
        // Checked after each digit, so code cannot overflow however many digits follow.
        if (code > 0xFFFF) ErrorHere(kInvalidString);
        in_.Advance();
        ++digits;
    }
    if (digits == 0) ErrorHere(kInvalidString);
    AppendCodeUnit(text_, static_cast<char16_t>(code));
    // A code is one UTF-16 unit, so a character written as the pair #55357#56832 counts as two.
    ++units_;
    if (code >= 0xD800 && code <= 0xDFFF) surrogateCodes_ = true;
}

void TTextLexer::ReadBinary(std::string& bytes) {
    bytes.clear();
    // Holds the first digit of a pair, or -1 between pairs. It outlasts blanks and refills, so "4
    // 1" gives the byte 0x41, while a "}" after an odd digit is an error.
    int high = -1;
    for (;;) {
        const char* p = in_.Current();
        const char* end = in_.End();
        for (; p < end; ++p) {
            const int c = static_cast<unsigned char>(*p);
            if (IsBlank(c)) {
                if (c == '\n') ++line_;
                continue;
            }
            if (c == '}' && high < 0) {
                in_.SetCurrent(p + 1);
                return;
            }
            const int value = HexValue(c);
            if (value < 0) {
                in_.SetCurrent(p);
                ErrorHere(kInvalidBinary);
            }
            if (high < 0) {
                high = value;
            } else {
                bytes.push_back(static_cast<char>(high << 4 | value));
                high = -1;
            }
        }
        in_.SetCurrent(p);
        if (!in_.Fill()) ErrorHere(kInvalidBinary);
    }
}

void TTextLexer::Error(const std::string& message) const {
    throw EParserError(message, tokenLine_);
}

void TTextLexer::ErrorHere(const char* message) {
    // Binary data can span lines, so the error names the line reached and not that of the opening
    // brace.
    tokenLine_ = line_;
    Error(message);
}
