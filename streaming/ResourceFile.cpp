#include "ResourceFile.h"

#include "BinaryStream.h"
#include "EStreamError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

constexpr uint16_t kResourceType = 10;
constexpr uint16_t kResourceFlags = 0x1030;
constexpr size_t kResourceNameMax = 63;

void Put16(std::ostream& out, uint16_t value) {
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

int ReadOrFail(std::istream& in) {
    const int c = in.get();
    if (c == std::char_traits<char>::eof()) throw EStreamError(kStreamReadError);
    return c;
}

} // namespace

void WriteResourceHeader(std::ostream& out, std::string_view resourceName, uint32_t streamLength) {
    out.put(static_cast<char>(kResourceHeaderMark));
    Put16(out, kResourceType);
    for (const char c : resourceName.substr(0, kResourceNameMax))
        out.put(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    out.put('\0');
    Put16(out, kResourceFlags);
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>(streamLength >> (8 * i)));
}

void WriteResourceFile(const std::string& path, const TStreamObject& root,
                       std::string_view resourceName) {
    const std::string binary = WriteBinaryStream(root);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        WriteResourceHeader(file, resourceName, static_cast<uint32_t>(binary.size()));
        file.write(binary.data(), static_cast<std::streamsize>(binary.size()));
        file.close();
    }
    if (!file) throw EStreamError("Cannot create file \"" + path + "\". " + std::strerror(errno));
}

void ReadResourceHeader(std::istream& in) {
    const int mark = in.get();
    const int typeLow = in.get();
    const int typeHigh = in.get();
    if (mark != kResourceHeaderMark || typeLow != kResourceType || typeHigh != 0)
        throw EStreamError(kInvalidStreamFormat);
    while (ReadOrFail(in) != 0) {
    }
    for (int i = 0; i < 6; ++i)
        ReadOrFail(in);
}
