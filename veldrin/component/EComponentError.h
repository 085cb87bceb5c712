#pragma once

#include "EError.h"
#include "Format.h"

// An error of the component layer (names, classes, properties), with the system's message text.
class EComponentError : public EError {
public:
    using EError::EError;
};

// The kinds of failure of a property path (NAME.Sub.PROP) and of a property's value, so callers
// tell them apart by type. Each carries the system's message.

// "Property %s does not exist": no published property of that name (or an event handler).
class EPropertyNotFound : public EComponentError {
public:
    using EComponentError::EComponentError;
};

// "Invalid property path": a step that names no sub-object, or a path that ends on one.
class EInvalidPropertyPath : public EComponentError {
public:
    using EComponentError::EComponentError;
};

// "Invalid property value": a value that does not suit its property.
class EInvalidPropertyValue : public EComponentError {
public:
    using EComponentError::EComponentError;
};

// "Error reading %s%s%s: %s": a property of a file could not be read; names the object and path.
class EPropertyReadError : public EComponentError {
public:
    using EComponentError::EComponentError;
};

// Fills "%s" and "%d" placeholders of a message template, in order.
inline QString FormatMessage(const QString& pattern, std::initializer_list<TFormatArg> args) {
    return Format(pattern, args);
}
