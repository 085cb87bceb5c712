/*
 * Translates between integer values and their names for three property types, chosen by the type's
 * name. The two functions mirror each other and share the same tables, so a name added to a table
 * works both ways. An unknown type, value or name gives nullopt, which the caller has to handle.
 */
#include "TIdentMaps.h"

#include "Colors.h"
#include "TControlProps.h"

#include <QStringList>

namespace {
const QStringList& CharsetNames() {
    // Index = charset value where the value is small; the rest are listed with their values.
    static const QStringList names{"ANSI_CHARSET", "DEFAULT_CHARSET", "SYMBOL_CHARSET"};
    return names;
}
struct TNamedValue {
    int value;
    const char* name;
};
// Values too far apart to serve as list positions; both directions search this table from the
// start.
constexpr TNamedValue kMoreCharsets[] = {
    {77, "MAC_CHARSET"},       {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},    {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},    {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},   {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"},  {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"}};
// Returns the position of the first match, or -1 when there is none.
int IndexOfNoCase(const QStringList& list, const QString& text) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
} // namespace

namespace TIdentMaps {

std::optional<QString> IntToIdent(const QString& typeName, int64_t value) {
    if (typeName == "TColor") return ColorToIdent(TColor(value));
    if (typeName == "TCursor") {
        const QStringList& names = TControlProps::CursorNames();
        // Named cursors have values from zero downwards, and the list position is the negated
        // value: -3 is names[3]. Positive values and those past the end of the list have no name.
        if (value <= 0 && -value < names.size()) return names[int(-value)];
        return std::nullopt;
    }
    if (typeName == "TFontCharset") {
        // 1 is found here by position; 204 falls through to the table below; 3 is in neither and
        // gives nullopt.
        if (value >= 0 && value < CharsetNames().size()) return CharsetNames()[int(value)];
        for (const auto& c : kMoreCharsets)
            if (c.value == value) return QString::fromLatin1(c.name);
    }
    return std::nullopt;
}

std::optional<int64_t> IdentToInt(const QString& typeName, const QString& ident) {
    if (typeName == "TColor") {
        if (auto c = IdentToColor(ident)) return int64_t(*c);
        return std::nullopt;
    }
    if (typeName == "TCursor") {
        const int i = IndexOfNoCase(TControlProps::CursorNames(), ident);
        // The position is negated again to get the cursor value, the reverse of IntToIdent.
        if (i >= 0) return -int64_t(i);
        return std::nullopt;
    }
    if (typeName == "TFontCharset") {
        const int i = IndexOfNoCase(CharsetNames(), ident);
        if (i >= 0) return i;
        for (const auto& c : kMoreCharsets)
            if (ident.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c.value;
    }
    return std::nullopt;
}

} // namespace TIdentMaps
