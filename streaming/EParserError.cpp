/*
 * Appends the line to what(), while Message() keeps the bare text.
 */
#include "EParserError.h"

EParserError::EParserError(const std::string& message, int line)
    : EStreamError(message + " on line " + std::to_string(line)), message_(message), line_(line) {}
