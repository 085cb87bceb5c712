// A resource file on arbitrary input: the header check, then the binary stream behind it, read
// from a stream as compconv and the diagram files read it.

#include "EStreamError.h"
#include "ResourceFile.h"
#include "StreamConverters.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    try {
        ReadResourceHeader(in);
        BinaryToText(in, out);
    } catch (const EStreamError&) {
    }
    return 0;
}
