#pragma once

#include "TStreamObject.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// A binary stream written as a file carries a resource header in front of its signature:
// byte $FF, 16-bit 10, the resource name in upper case (at most 63 characters) and a 0 byte,
// 16-bit $1030, and the 32-bit length of the stream that follows.

inline constexpr uint8_t kResourceHeaderMark = 0xFF;

void WriteResourceHeader(std::ostream& out, std::string_view resourceName, uint32_t streamLength);

// Writes the header (the name upper-cased), the binary stream and its length into the file,
// which is replaced whole or not at all (TOutputFile). Throws EStreamError "Cannot create file
// "<path>". <reason>" when the file cannot be written.
void WriteResourceFile(const std::string& path, const TStreamObject& root,
                       std::string_view resourceName);

// Checks the first three bytes of the header and skips the rest, leaving the stream at the
// signature. Throws EStreamError "Invalid stream format" when the check fails, "Stream read
// error" when the header is cut short.
void ReadResourceHeader(std::istream& in);
