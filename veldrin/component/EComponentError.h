#pragma once

#include <QString>
#include <stdexcept>

// An error of the component layer, carrying the system's own message text.
class EComponentError : public std::runtime_error {
public:
    explicit EComponentError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// Fills "%s" and "%d" placeholders of a message template, in order.
QString FormatMessage(const QString& pattern, std::initializer_list<QString> args);
