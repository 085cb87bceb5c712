#pragma once

#include <QString>
#include <stdexcept>
#include <string>

// The base of the system's errors. what() holds the message in UTF-8, exactly the text the user
// is shown by the default error box (see CommandRunner.h).
class EError : public std::runtime_error {
public:
    explicit EError(const QString& message);
    explicit EError(const std::string& message);
    explicit EError(const char* message);

    QString Message() const;
};
