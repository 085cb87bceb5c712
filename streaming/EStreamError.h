#pragma once

#include "StreamTypes.h"

#include <stdexcept>
#include <string>

// An error of the stream formats: reading or writing a binary stream, the resource header, files.
// what() is the message exactly as the user is shown it.
class EStreamError : public std::runtime_error {
public:
    explicit EStreamError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr const char* kInvalidStreamFormat = "Invalid stream format";
inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kStreamWriteError = "Stream write error";

// Input nested deeper than kMaxNesting.
inline std::string NestingTooDeepMessage() {
    return std::string(kInvalidStreamFormat) + ": nesting too deep (more than " +
           std::to_string(kMaxNesting) + " levels)";
}
