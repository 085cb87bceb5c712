/*
 * Stores messages in std::runtime_error as bytes; those given as byte strings must already be
 * UTF-8, because Message() decodes them so.
 */
#include "EError.h"

EError::EError(const QString& message) : std::runtime_error(message.toStdString()) {}

EError::EError(const std::string& message) : std::runtime_error(message) {}

EError::EError(const char* message) : std::runtime_error(message) {}

QString EError::Message() const {
    return QString::fromUtf8(what());
}
