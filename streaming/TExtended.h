#pragma once

#include <array>
#include <cstdint>

// An 80-bit extended float as the binary form stores it: 64-bit mantissa with explicit integer
// bit, then 15-bit exponent and sign, little-endian. Kept as bytes so values pass through
// unchanged; converted to long double only to print or parse them.
struct TExtended {
    std::array<uint8_t, 10> Bytes{};

    static TExtended FromLongDouble(long double value);
    long double ToLongDouble() const;

    bool operator==(const TExtended&) const = default;
};
