#pragma once

#include "EStreamError.h"

#include <string>

// An error of the text form: the parser's message with the line it was found on.
class EParserError : public EStreamError {
public:
    EParserError(const std::string& message, int line);

    const std::string& Message() const { return message_; }
    int Line() const { return line_; }

private:
    std::string message_;
    int line_;
};
