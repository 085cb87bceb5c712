/*
 * Builds message text in one left-to-right pass, so a "%s" inside an inserted argument is not
 * filled in turn.
 */
#include "EComponentError.h"

QString FormatMessage(const QString& pattern, std::initializer_list<QString> args) {
    QString out;
    auto arg = args.begin();
    for (int i = 0; i < pattern.size(); ++i) {
        // When the arguments run out, later placeholders are copied as they stand, as is a "%" at
        // the very end.
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == 's' || pattern[i + 1] == 'd') && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
