// The text reader on arbitrary input. What it accepts must convert back to text, and that text
// must be a fixed point: read and written again, it comes out byte for byte the same.

#include "EStreamError.h"
#include "StreamConverters.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Names longer than a short string are cut, and a reference cut after a dot no longer reads;
// inputs with such long runs are only checked for crashes.
bool HasLongName(std::string_view text) {
    size_t run = 0;
    for (const char c : text) {
        const bool nameChar = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '.';
        run = nameChar ? run + 1 : 0;
        if (run > 255) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string binary;
    try {
        binary = TextToBinary(text);
    } catch (const EStreamError&) {
        return 0;
    }
    const std::string written = BinaryToText(binary); // must not throw: the binary is our own
    if (HasLongName(text)) return 0;
    if (BinaryToText(TextToBinary(written)) != written) std::abort();
    return 0;
}
