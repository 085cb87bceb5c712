// compconv: converts object trees between the component text form and the binary form.

#include "EStreamError.h"
#include "FileAccess.h"
#include "ResourceFile.h"
#include "StreamConverters.h"
#include "TOutputTarget.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr const char* kUsage = R"(Usage: compconv COMMAND IN OUT
Converts a tree of named objects between the component text form and the
component binary form.

Commands:
  to-binary    text form to a plain binary stream (starting with "TPF0")
  to-text      binary stream to text form; a stream with a resource header
               in front is recognised by its first byte
  to-resource  text form to a binary stream with a resource header, named
               after the class of the root object

IN and OUT are file names; "-" stands for standard input or output. IN must
be a regular file; OUT is replaced only when it is a regular file that may be
written (through a symbolic link its target is), and keeps its permissions.
On an error compconv prints the message on standard error, writes no output
(no file is created or replaced) and exits with status 1.

Options:
  -h, --help   show this text
)";

using TConversion = std::function<void(std::istream&, std::ostream&)>;

// peek() leaves the byte in the stream, so ReadResourceHeader still gets the header from its
// start, and a stream without one reaches BinaryToText whole.
void ResourceOrBinaryToText(std::istream& in, std::ostream& out) {
    if (in.peek() == kResourceHeaderMark) ReadResourceHeader(in);
    BinaryToText(in, out);
}

const std::map<std::string, TConversion>& Conversions() {
    // Built on the first call and the same map ever after, which lets main() compare an iterator
    // from one call with end() from another.
    static const std::map<std::string, TConversion> conversions = {
        {"to-binary", [](std::istream& in, std::ostream& out) { TextToBinary(in, out); }},
        {"to-text", ResourceOrBinaryToText},
        {"to-resource", [](std::istream& in, std::ostream& out) { TextToResource(in, out); }},
    };
    return conversions;
}

void Convert(const TConversion& conversion, const std::string& inPath, const std::string& outPath) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (inPath != "-") {
        file = OpenInputFile(inPath, inPath);
        in = &file;
    }
    // Made only after the input has opened, so an unreadable IN fails before OUT is touched.
    TOutputTarget target(outPath);
    try {
        conversion(*in, target.Stream());
    } catch (const EStreamError&) {
        target.ThrowIfFailed();
        throw;
    }
    target.Commit();
}

} // namespace

int main(int argc, char** argv) {
    // Safe to unlink from stdio: std::cout prints only the help text, in a run that then ends,
    // while results go out through fwrite.
    std::ios::sync_with_stdio(false);
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // argv[1] is looked up only when the count is right; a wrong count and an unknown command both
    // end up at end() and print the usage.
    const auto conversion = argc == 4 ? Conversions().find(argv[1]) : Conversions().end();
    if (conversion == Conversions().end()) {
        std::cerr << kUsage;
        return 1;
    }
    try {
        Convert(conversion->second, argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
