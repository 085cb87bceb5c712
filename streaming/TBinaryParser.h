#pragma once

#include "TInputBuffer.h"
#include "TStreamHandler.h"

#include <string>
#include <vector>

// Reads the binary form (signature, then one object) and hands it to a handler as events.
// Nesting is followed with a stack of its own, not the machine stack; nesting deeper than
// kMaxNesting is refused.
class TBinaryParser {
public:
    TBinaryParser(TInputBuffer& in, TStreamHandler& handler) : in_(in), handler_(handler) {}

    void Parse();

private:
    enum class TFrameKind { Properties, Children, List, Collection, Item };
    struct TFrame {
        TFrameKind Kind;
        std::string ObjectName; // for objects: their name, for the error message of a bad tag
    };

    void Push(TFrameKind kind, const std::string& objectName = {});
    void ReadSignature();
    void ReadObject(uint8_t firstByte);
    void ReadProperty(uint8_t nameLength);
    void ReadValue(uint8_t tag);
    void ReadCollectionEntry(uint8_t tag);
    int64_t ReadInteger(uint8_t tag);
    void ReadShortString(std::string& text);
    void ReadShortString(std::string& text, uint8_t length);
    uint32_t ReadLength();
    [[noreturn]] void ThrowBadTag(uint8_t tag) const;

    TInputBuffer& in_;
    TStreamHandler& handler_;
    std::vector<TFrame> frames_;
    std::vector<size_t> objectFrames_; // indices into frames_ of the open objects
    TObjectHeader header_;
    std::string property_;
    std::string text_;
    std::vector<std::string> members_;
};
