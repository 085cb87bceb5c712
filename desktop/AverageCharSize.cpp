/*
 * Turns a font into a cell size that callers pass back to convert dialog units to pixels.
 */
#include "AverageCharSize.h"

#include <QFontMetrics>
#include <cmath>

namespace {

constexpr int kLetterCount = 52;

int ScaleRounded(int n, int size, int divisor) {
    // The product is taken in double, so it cannot overflow int; halves round away from zero: 7
    // units at width 6 give 42 / 4 = 10.5, so 11.
    return static_cast<int>(std::lround(static_cast<double>(n) * size / divisor));
}

} // namespace

QSize AverageCharSize(const QFont& font) {
    static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(letters) / kLetterCount, metrics.height()};
}

int HorzDialogUnits(int n, const QSize& charSize) {
    return ScaleRounded(n, charSize.width(), 4);
}

int VertDialogUnits(int n, const QSize& charSize) {
    return ScaleRounded(n, charSize.height(), 8);
}
