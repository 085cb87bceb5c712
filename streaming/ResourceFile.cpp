/*
 * Writes a binary stream as a file with a resource header in front, and reads such a header past.
 * Writing builds the whole stream in memory first, because the header in front of it states its
 * length. Reading keeps nothing of the header and leaves the stream where the signature should
 * start.
 */
#include "ResourceFile.h"

#include "BinaryStream.h"
#include "EStreamError.h"
#include "TOutputFile.h"

namespace {

constexpr uint16_t kResourceType = 10;
constexpr uint16_t kResourceFlags = 0x1030;
constexpr size_t kResourceNameMax = 63;

// Lowest byte first: 0x1030 with a count of 2 becomes 30 10.
void AppendLittleEndian(std::string& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

int ReadOrFail(std::istream& in) {
    const int c = in.get();
    if (c == std::char_traits<char>::eof()) throw EStreamError(kStreamReadError);
    return c;
}

} // namespace

void WriteResourceHeader(std::ostream& out, std::string_view resourceName, uint32_t streamLength) {
    std::string header;
    AppendLittleEndian(header, kResourceHeaderMark, 1);
    AppendLittleEndian(header, kResourceType, 2);
    for (const char c : resourceName.substr(0, kResourceNameMax))
        header.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    header.push_back('\0');
    AppendLittleEndian(header, kResourceFlags, 2);
    AppendLittleEndian(header, streamLength, 4);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
}

void WriteResourceFile(const std::string& path, const TStreamObject& root,
                       std::string_view resourceName) {
    // Done before the output file is opened, so an exception here leaves that file untouched.
    const std::string binary = WriteBinaryStream(root);
    TOutputFile file(path, path);
    WriteResourceHeader(file.Stream(), resourceName, static_cast<uint32_t>(binary.size()));
    file.Stream().write(binary.data(), static_cast<std::streamsize>(binary.size()));
    file.Commit();
}

void ReadResourceHeader(std::istream& in) {
    const int mark = in.get();
    const int typeLow = in.get();
    const int typeHigh = in.get();
    // Input that ends within these three bytes fails the comparison too, so it is reported as a
    // bad format and not as a read error.
    if (mark != kResourceHeaderMark || typeLow != kResourceType || typeHigh != 0)
        throw EStreamError(kInvalidStreamFormat);
    while (ReadOrFail(in) != 0) {
    }
    // Two bytes of flags and four of length.
    for (int i = 0; i < 6; ++i)
        ReadOrFail(in);
}
