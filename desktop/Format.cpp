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
        } else if (c == '%' && (next == 's' || next == 'd') && arg != args.end()) {
            result += (arg++)->Text();
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}
