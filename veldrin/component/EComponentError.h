#pragma once

#include "EError.h"
#include "Format.h"

// An error of the component layer (names, classes, properties), with the system's message text.
class EComponentError : public EError {
public:
    using EError::EError;
};

// Fills "%s" and "%d" placeholders of a message template, in order.
inline QString FormatMessage(const QString& pattern, std::initializer_list<TFormatArg> args) {
    return Format(pattern, args);
}
