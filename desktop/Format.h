#pragma once

#include <QString>
#include <concepts>
#include <initializer_list>
#include <string>

// One argument of Format: a text, or an integer written in decimal. The constructors are implicit
// so that a call lists its arguments as they are.
class TFormatArg {
public:
    // cppcheck-suppress noExplicitConstructor
    TFormatArg(const QString& text) : text_(text) {}
    // cppcheck-suppress noExplicitConstructor
    TFormatArg(const char* text) : text_(QString::fromUtf8(text)) {}
    // cppcheck-suppress noExplicitConstructor
    TFormatArg(const std::string& text) : text_(QString::fromStdString(text)) {}
    template <std::integral T>
    // cppcheck-suppress noExplicitConstructor
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) TFormatArg(T value)
        : text_(QString::number(value)) {}

    const QString& Text() const { return text_; }

private:
    QString text_;
};

// Fills the placeholders of a message template in order: "%s" and "%d" take the next argument,
// "%%" is a percent sign; a width right-aligns the argument in that many characters ("%3d"). A
// placeholder without an argument stays as it is.
//   Format("A component named %s already exists", {name})
//   Format("%s on line %d", {message, line})
QString Format(const QString& pattern, std::initializer_list<TFormatArg> args);
