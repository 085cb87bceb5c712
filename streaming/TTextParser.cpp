/*
 * Drives the lexer over one object and reports it to the handler as events in text order. Parse
 * chooses the next step from the innermost frame and the current token. A value that opens a list
 * or collection just pushes a frame and returns, and later rounds of the loop read its contents.
 * Helpers for a construct start with its first token current and leave the token after it current,
 * except that nothing is read after the root's "end". Numbers are converted here from the lexer's
 * text and must use all of it.
 */
#include "TTextParser.h"

#include "EStreamError.h"
#include "Unicode.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace {

constexpr const char* kIdentifierExpected = "Identifier expected";
constexpr const char* kStringExpected = "String expected";
constexpr const char* kNumberExpected = "Number expected";
constexpr const char* kInvalidPropertyValue = "Invalid property value";

std::string CharExpected(char c) {
    return std::string("''") + c + "'' expected";
}

std::string KeywordExpected(const char* keyword) {
    return std::string(keyword) + " expected";
}

// Fails unless the whole text is a number that fits: "12-3" stops at the "-", and an integer
// beyond 64 bits is out of range.
template <typename TValue> bool ParseWhole(const std::string& text, TValue& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// A float as the writer writes it: digits, or "inf" and "nan" with an optional minus sign.
// from_chars refuses a value below the smallest normal long double, which the stream reader
// takes; a value beyond the largest one is refused by both.
template <typename TFloat> bool ParseFloatText(const std::string& text, TFloat& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view body = std::string_view(text).substr(negative ? 1 : 0);
    if (body == "inf" || body == "nan") {
        // copysign gives the sign to a NaN as well, which a comparison with zero could not detect
        // later.
        value = std::copysign(body == "inf" ? std::numeric_limits<TFloat>::infinity()
                                            : std::numeric_limits<TFloat>::quiet_NaN(),
                              negative ? TFloat(-1) : TFloat(1));
        return true;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc::result_out_of_range) return error == std::errc() && stop == end;
    std::istringstream in(text);
    // The classic locale keeps "." as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail() && in.eof();
}

// Up to 16 hexadecimal digits: the bit pattern of a 64-bit integer.
bool ParseHex(const std::string& digits, int64_t& value) {
    // Read as unsigned so that all 64 bits are usable: sixteen F digits give -1, where a signed
    // conversion would overflow.
    uint64_t bits = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, bits, 16);
    if (digits.empty() || error != std::errc() || stop != end) return false;
    value = static_cast<int64_t>(bits);
    return true;
}

// True for empty text, which lets a currency amount go without a fraction; the caller tests the
// whole part for emptiness itself.
bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A currency amount times 10000: exact when written as plain decimal digits, else through a
// long double rounded to four places.
bool ParseCurrency(const std::string& text, int64_t& value) {
    std::string_view rest(text);
    const bool negative = !rest.empty() && rest[0] == '-';
    if (negative) rest.remove_prefix(1);
    const size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    // With at most 15 whole digits the scaled amount stays below 10 to the 19th, which fits in 64
    // unsigned bits. Longer numbers and exponents take the path through long double.
    if (!whole.empty() && whole.size() <= 15 && IsDigits(whole) && IsDigits(fraction)) {
        uint64_t amount = 0;
        for (const char c : whole)
            amount = amount * 10 + static_cast<uint64_t>(c - '0');
        // Takes exactly four places and pads with zeros: "12.5" goes from 12 to 125000.
        for (size_t i = 0; i < 4; ++i)
            amount =
                amount * 10 + (i < fraction.size() ? static_cast<uint64_t>(fraction[i] - '0') : 0);
        // The fifth digit decides the rounding. The sign is applied later, so halves go away from
        // zero: "0.00005" gives 1 and "-0.00005" gives -1, as std::round does below.
        if (fraction.size() > 4 && fraction[4] >= '5') ++amount;
        // The negative range reaches one further than the positive one, down to minus 2 to the
        // 63rd.
        if (amount > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) return false;
        // Negated while unsigned, because the lowest amount has no positive signed counterpart.
        value = static_cast<int64_t>(negative ? 0 - amount : amount);
        return true;
    }
    long double number = 0;
    if (!ParseWhole(text, number)) return false;
    const long double scaled = std::round(number * 10000);
    constexpr long double kLimit = 9223372036854775808.0L; // 2 to the 63rd
    // Put as a negated range test so that a NaN, for which both comparisons are false, is refused
    // too. The upper bound is exclusive because 2 to the 63rd itself does not fit.
    if (!(scaled >= -kLimit && scaled < kLimit)) return false;
    value = static_cast<int64_t>(scaled);
    return true;
}

} // namespace

void TTextParser::Parse() {
    lexer_.Next();
    ParseObjectHeader();
    // The root's header pushes the first frame, and its "end" removes the last one, which ends the
    // loop.
    while (!frames_.empty()) {
        switch (frames_.back()) {
        case TFrameKind::Properties:
            if (lexer_.IsSymbol("end")) {
                // An object gets one EndProperties: here if it has no children, or below when its
                // first child begins.
                handler_.EndProperties();
                EndObject();
            } else if (lexer_.IsSymbol("object") || lexer_.IsSymbol("inherited") ||
                       lexer_.IsSymbol("inline")) {
                handler_.EndProperties();
                // Changed before the header is parsed, since that pushes the child's frame on top.
                // From then on a property in this object is refused, as only a child or "end" may
                // follow.
                frames_.back() = TFrameKind::Children;
                ParseObjectHeader();
            } else {
                ParseProperty();
            }
            break;
        case TFrameKind::Children:
            if (lexer_.IsSymbol("end"))
                EndObject();
            else
                ParseObjectHeader();
            break;
        case TFrameKind::List:
            if (lexer_.IsChar(')')) {
                handler_.EndList();
                frames_.pop_back();
                lexer_.Next();
            } else {
                // List values follow one another without a separator token; a comma would be
                // refused as a value.
                ParseValue();
            }
            break;
        case TFrameKind::Collection:
            if (lexer_.IsChar('>')) {
                handler_.EndCollection();
                frames_.pop_back();
                lexer_.Next();
            } else {
                ParseItemHeader();
            }
            break;
        case TFrameKind::Item:
            if (lexer_.IsSymbol("end")) {
                handler_.EndItem();
                frames_.pop_back();
                lexer_.Next();
            } else {
                ParseProperty();
            }
            break;
        }
    }
}

void TTextParser::ParseObjectHeader() {
    if (lexer_.IsSymbol("object"))
        header_.Flags = 0;
    else if (lexer_.IsSymbol("inherited"))
        header_.Flags = kFlagInherited;
    else if (lexer_.IsSymbol("inline"))
        header_.Flags = kFlagInline;
    else
        Error(KeywordExpected("OBJECT"));
    // Pushed while the keyword is still current, so a nesting error names its line and comes
    // before any event for this object.
    Push(TFrameKind::Properties);
    lexer_.Next();
    RequireSymbol();
    header_.ClassName = lexer_.Text();
    header_.Name.clear();
    lexer_.Next();
    if (lexer_.IsChar(':')) {
        lexer_.Next();
        RequireSymbol();
        // The first identifier was taken for the class. A colon shows that it was the object name:
        // "Button1: TButton" moves Button1 to Name and then reads TButton as the class.
        header_.Name.swap(header_.ClassName);
        header_.ClassName = lexer_.Text();
        lexer_.Next();
    }
    // header_ is reused for all objects, so the position of an earlier one must be cleared.
    header_.Position = 0;
    if (lexer_.IsChar('[')) {
        lexer_.Next();
        header_.Position = TokenInteger();
        // Added to the flags, so an inherited or inline object keeps its own flag beside the
        // position.
        header_.Flags |= kFlagChildPos;
        lexer_.Next();
        Expect(']');
    }
    handler_.BeginObject(header_);
}

void TTextParser::EndObject() {
    handler_.EndObject();
    frames_.pop_back();
    // After the root's "end" another Next would scan what follows and could fail on it.
    if (!frames_.empty()) lexer_.Next();
}

void TTextParser::ParseProperty() {
    RequireSymbol();
    path_ = lexer_.Text();
    lexer_.Next();
    // The dots are tokens here, so blanks around them are accepted: "Font . Name" gives the path
    // "Font.Name". Dotted identifiers in values are stricter.
    while (lexer_.IsChar('.')) {
        lexer_.Next();
        RequireSymbol();
        path_.push_back('.');
        path_ += lexer_.Text();
        lexer_.Next();
    }
    Expect('=');
    handler_.BeginProperty(path_);
    ParseValue();
}

void TTextParser::ParseValue() {
    switch (lexer_.Kind()) {
    case TTokenKind::Symbol:
        // Must come before Text is read and before Next, as it extends the current token from the
        // input that follows it directly.
        lexer_.TakeDottedParts();
        handler_.IdentValue(lexer_.Text());
        lexer_.Next();
        return;
    case TTokenKind::String:
        ParseString();
        return;
    case TTokenKind::Integer:
        handler_.IntegerValue(TokenInteger());
        lexer_.Next();
        return;
    case TTokenKind::Float:
        ParseFloat();
        lexer_.Next();
        return;
    case TTokenKind::Char:
        switch (lexer_.Char()) {
        case '(':
            Push(TFrameKind::List);
            handler_.BeginList();
            lexer_.Next();
            return;
        case '<':
            Push(TFrameKind::Collection);
            handler_.BeginCollection();
            lexer_.Next();
            return;
        case '[':
            ParseSet();
            return;
        case '{':
            // The digits are read raw while "{" is still the current token; a Next in between
            // would split them into numbers and identifiers.
            lexer_.ReadBinary(text_);
            handler_.BinaryValue(text_);
            lexer_.Next();
            return;
        }
        break;
    case TTokenKind::End:
        break;
    }
    Error(kInvalidPropertyValue);
}

// A string is stored as UTF-8 (a short, long or UTF-8 string) when that is shorter than twice
// its length in characters, else as UTF-16 (a wide string); the empty string is wide.
void TTextParser::ParseString() {
    // Takes the text without copying. It and the two values below must be fetched before Next
    // overwrites them.
    lexer_.SwapText(text_);
    size_t units = lexer_.Units();
    bool surrogates = lexer_.HasSurrogateCodes();
    lexer_.Next();
    // Strings joined by "+" become one value, so the choice of encoding below depends on their
    // total length.
    while (lexer_.IsChar('+')) {
        lexer_.Next();
        if (lexer_.Kind() != TTokenKind::String) Error(kStringExpected);
        AppendWtf8(text_, lexer_.Text());
        units += lexer_.Units();
        surrogates = surrogates || lexer_.HasSurrogateCodes();
        lexer_.Next();
    }
    // "abc" has 3 bytes against 6 and goes out as UTF-8; a single "é" has 2 against 2 and goes out
    // wide. A lone surrogate has no valid UTF-8 form, so it forces the wide form, and the text is
    // searched for one only if a "#" code named a surrogate.
    if (text_.size() < 2 * units && !(surrogates && HasLoneSurrogate(text_)))
        handler_.StringValue(TStringEncoding::Utf8, text_);
    else
        handler_.StringValue(TStringEncoding::Wide, Wtf8ToUtf16Le(text_));
}

void TTextParser::ParseFloat() {
    const std::string& text = lexer_.Text();
    bool valid = false;
    switch (lexer_.FloatType()) {
    case 's': {
        float value = 0;
        valid = ParseFloatText(text, value);
        // The handler gets an event only for a valid number; otherwise the error below is raised
        // with the number still the current token.
        if (valid) handler_.SingleValue(value);
        break;
    }
    case 'c': {
        int64_t value = 0;
        valid = ParseCurrency(text, value);
        if (valid) handler_.CurrencyValue(value);
        break;
    }
    case 'd': {
        double value = 0;
        valid = ParseFloatText(text, value);
        if (valid) handler_.DateValue(value);
        break;
    }
    default: {
        long double value = 0;
        valid = ParseFloatText(text, value);
        if (valid) handler_.ExtendedValue(TExtended::FromLongDouble(value));
        break;
    }
    }
    if (!valid) Error(kNumberExpected);
}

void TTextParser::ParseSet() {
    lexer_.Next();
    // members_ keeps its strings between sets to reuse their storage, so count and not its size
    // tells how many belong to this set.
    size_t count = 0;
    if (!lexer_.IsChar(']')) {
        for (;;) {
            if (members_.size() <= count) members_.emplace_back();
            if (lexer_.Kind() == TTokenKind::Symbol)
                members_[count] = lexer_.Text();
            else if (lexer_.Kind() == TTokenKind::Integer)
                members_[count] = std::to_string(TokenInteger());
            else
                Error(kIdentifierExpected);
            ++count;
            lexer_.Next();
            if (!lexer_.IsChar(',')) break;
            // A member must follow a comma, so "[a,]" is refused while "[]" is accepted.
            lexer_.Next();
        }
    }
    Expect(']');
    handler_.SetValue(std::span<const std::string>(members_.data(), count));
}

void TTextParser::ParseItemHeader() {
    if (!lexer_.IsSymbol("item")) Error(KeywordExpected("item"));
    Push(TFrameKind::Item);
    lexer_.Next();
    // Stays empty when no brackets follow, which the handler can tell from an index of 0.
    std::optional<int64_t> index;
    if (lexer_.IsChar('[')) {
        lexer_.Next();
        index = TokenInteger();
        lexer_.Next();
        Expect(']');
    }
    handler_.BeginItem(index);
}

// Leaves the token current, so the caller must call Next. Decimal text must fit a signed 64-bit
// integer, while hexadecimal may set the top bit: $8000000000000000 is the lowest value.
int64_t TTextParser::TokenInteger() const {
    int64_t value = 0;
    if (lexer_.Kind() != TTokenKind::Integer ||
        !(lexer_.IsHex() ? ParseHex(lexer_.Text(), value) : ParseWhole(lexer_.Text(), value)))
        Error(kNumberExpected);
    return value;
}

void TTextParser::RequireSymbol() const {
    if (lexer_.Kind() != TTokenKind::Symbol) Error(kIdentifierExpected);
}

void TTextParser::Expect(char c) {
    if (!lexer_.IsChar(c)) Error(CharExpected(c));
    lexer_.Next();
}

void TTextParser::Push(TFrameKind kind) {
    // Tested before the push, so the stack cannot exceed the limit, which objects, lists,
    // collections and items share.
    if (frames_.size() >= kMaxNesting) Error(NestingTooDeepMessage());
    frames_.push_back(kind);
}
