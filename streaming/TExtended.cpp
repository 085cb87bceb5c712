/*
 * Both conversions work on the number's value through frexp and ldexp rather than copying its
 * memory, so they do not depend on how the platform lays out long double.
 */
#include "TExtended.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kExponentBias = 16383;
constexpr int kMaxExponent = 0x7FFF;

} // namespace

TExtended TExtended::FromLongDouble(long double value) {
    uint64_t mantissa = 0;
    int exponent = 0;
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        exponent = kMaxExponent;
        // The integer bit and the highest fraction bit are set, which is a quiet NaN; the sign is
        // kept but any payload is not.
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        exponent = kMaxExponent;
        mantissa = 0x8000000000000000ULL;
    } else if (value != 0) {
        int binaryExponent = 0;
        const long double fraction = std::frexp(std::fabs(value), &binaryExponent); // [0.5, 1)
        // For 1.0, frexp gives 0.5 and 1, so the mantissa is 0x8000000000000000 and the exponent 1
        // - 1 + 16383 = 16383.
        mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
        exponent = binaryExponent - 1 + kExponentBias;
        if (exponent <= 0) { // denormal: the integer bit goes, the mantissa shifts right
            const int shift = 1 - exponent;
            // Shifting a 64-bit value by 64 or more is undefined, so such tiny values become zero
            // explicitly.
            mantissa = shift >= 64 ? 0 : mantissa >> shift;
            exponent = 0;
        } else if (exponent >= kMaxExponent) {
            // Values too large for the format turn into infinity.
            exponent = kMaxExponent;
            mantissa = 0x8000000000000000ULL;
        }
    }
    TExtended result;
    for (int i = 0; i < 8; ++i)
        result.Bytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
    const unsigned signAndExponent = (negative ? 0x8000u : 0u) | static_cast<unsigned>(exponent);
    result.Bytes[8] = static_cast<uint8_t>(signAndExponent);
    result.Bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
    return result;
}

long double TExtended::ToLongDouble() const {
    uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= static_cast<uint64_t>(Bytes[i]) << (8 * i);
    const unsigned signAndExponent = Bytes[8] | (static_cast<unsigned>(Bytes[9]) << 8);
    const bool negative = signAndExponent & 0x8000u;
    const int exponent = static_cast<int>(signAndExponent & 0x7FFFu);
    long double magnitude;
    if (exponent == kMaxExponent) {
        // The shift drops the integer bit; infinity needs the other 63 bits to be zero.
        magnitude = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // The mantissa is scaled as a whole number, hence the extra 63: for 1.0 it is 2^63 times
        // 2^-63. A stored exponent of 0 scales like 1.
        const int scale = (exponent == 0 ? 1 : exponent) - kExponentBias - 63;
        magnitude = std::ldexp(static_cast<long double>(mantissa), scale);
    }
    return negative ? -magnitude : magnitude;
}
