// The binary reader on arbitrary input, both into text and into a tree. Both must agree on
// whether the input is good, and a tree read from it must write a stream that reads back to
// the same stream.

#include "BinaryStream.h"
#include "EStreamError.h"
#include "StreamConverters.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view binary(reinterpret_cast<const char*>(data), size);
    bool textRead = true;
    try {
        BinaryToText(binary);
    } catch (const EStreamError&) {
        textRead = false;
    }
    std::optional<TStreamObject> tree;
    try {
        tree = ReadBinaryStream(binary);
    } catch (const EStreamError&) {
    }
    if (textRead != tree.has_value()) std::abort();
    if (!tree) return 0;
    const std::string rewritten = WriteBinaryStream(*tree);
    if (WriteBinaryStream(ReadBinaryStream(rewritten)) != rewritten) std::abort();
    BinaryToText(rewritten);
    return 0;
}
