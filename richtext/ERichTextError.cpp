/*
 * Carries a QString message through std::runtime_error as UTF-8.
 */
#include "ERichTextError.h"

ERichTextError::ERichTextError(const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()) {}

QString ERichTextError::Message() const {
    return QString::fromUtf8(what());
}
