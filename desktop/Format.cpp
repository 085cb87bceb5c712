/*
 * Builds the result in one left-to-right pass, consuming arguments as placeholders turn up;
 * arguments left over at the end are ignored.
 */
#include "Format.h"

QString Format(const QString& pattern, std::initializer_list<TFormatArg> args) {
    QString result;
    auto arg = args.begin();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (c == '%' && next == '%') {
            result += '%';
            ++i;
            continue;
        }
        // "%s", "%d", or with a field width, "%3d": right-aligned in that many characters.
        qsizetype end = i + 1;
        int width = 0;
        while (end < pattern.size() && pattern[end].isDigit())
            width = width * 10 + pattern[end++].digitValue();
        const bool placeholder =
            c == '%' && end < pattern.size() && (pattern[end] == 's' || pattern[end] == 'd');
        if (placeholder && arg != args.end()) {
            result += (arg++)->Text().rightJustified(width, ' ');
            // Leaves i on the "s" or "d", and the loop's ++i steps past it: "%3d" with 7 gives two
            // spaces and "7".
            i = end;
        } else {
            // Copies one character, so an unfilled "%3d" comes out unchanged over three turns.
            result += c;
        }
    }
    return result;
}
