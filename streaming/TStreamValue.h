#pragma once

#include "StreamTypes.h"
#include "TExtended.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TStreamItem;

enum class TValueKind {
    Integer,    // up to 64 bits
    Extended,   // 80-bit float
    Single,     // 32-bit float
    Currency,   // the amount times 10000
    Date,       // 64-bit float
    String,     // Text in Encoding
    Ident,      // Text; includes True, False, nil and Null
    Set,        // Members
    List,       // Values
    Collection, // Items
    Binary,     // Text holds the bytes
};

// One property value of the object tree. Deep nesting is taken apart without recursion, so a
// value may be copied only by moving it.
class TStreamValue {
public:
    TValueKind Kind = TValueKind::Ident;
    int64_t Integer = 0; // Integer, Currency
    double Float = 0;    // Single, Date
    TExtended Extended;
    TStringEncoding Encoding = TStringEncoding::Utf8;
    std::string Text;
    std::vector<std::string> Members;
    std::vector<TStreamValue> Values;
    std::vector<TStreamItem> Items;

    TStreamValue();
    ~TStreamValue();
    TStreamValue(TStreamValue&&) noexcept;
    TStreamValue& operator=(TStreamValue&&) noexcept;

    static TStreamValue FromInteger(int64_t value);
    static TStreamValue FromIdent(std::string_view name);
    static TStreamValue FromBoolean(bool value);
    // Text in UTF-8; the binary writer stores pure ASCII as a short or long string.
    static TStreamValue FromString(std::string_view text,
                                   TStringEncoding encoding = TStringEncoding::Utf8);
    static TStreamValue FromSet(std::vector<std::string> members);
    static TStreamValue FromList(std::vector<TStreamValue> values);
    static TStreamValue FromCollection(std::vector<TStreamItem> items);
    static TStreamValue FromBinary(std::string_view bytes);
    static TStreamValue FromExtended(long double value);
    static TStreamValue FromSingle(float value);
    static TStreamValue FromCurrency(int64_t amountTimes10000);
    static TStreamValue FromDate(double value);

    // A string value's text as UTF-8, whatever its encoding.
    std::string ToUtf8() const;
};
