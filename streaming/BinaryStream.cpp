/*
 * Turns an object tree into its binary form and back, over a stream or in memory. The overloads
 * differ only in the buffer they build; WriteTree then lets the tree feed a writer, and ReadTree
 * lets a parser feed a tree builder.
 */
#include "BinaryStream.h"

#include "TBinaryParser.h"
#include "TBinaryWriter.h"
#include "TTreeBuilder.h"

namespace {

TStreamObject ReadTree(TInputBuffer& in) {
    TTreeBuilder builder;
    TBinaryParser(in, builder).Parse();
    // The builder is local, so its tree is moved out rather than copied.
    return std::move(builder.Root());
}

void WriteTree(TOutputBuffer& out, const TStreamObject& root) {
    TBinaryWriter writer(out);
    root.Accept(writer);
    out.Flush();
}

} // namespace

void WriteBinaryStream(std::ostream& out, const TStreamObject& root) {
    TOutputBuffer buffer(out);
    WriteTree(buffer, root);
}

std::string WriteBinaryStream(const TStreamObject& root) {
    std::string binary;
    TOutputBuffer buffer(binary);
    WriteTree(buffer, root);
    return binary;
}

TStreamObject ReadBinaryStream(std::istream& in) {
    TInputBuffer buffer(in);
    return ReadTree(buffer);
}

TStreamObject ReadBinaryStream(std::string_view data) {
    TInputBuffer buffer(data);
    return ReadTree(buffer);
}
