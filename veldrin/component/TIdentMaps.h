#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Integer types whose values have names in files and in the inspector: TColor (clWhite),
// TCursor (crHandPoint), TFontCharset (DEFAULT_CHARSET).
namespace TIdentMaps {
std::optional<QString> IntToIdent(const QString& typeName, int64_t value);
std::optional<int64_t> IdentToInt(const QString& typeName, const QString& ident);
} // namespace TIdentMaps
