#pragma once

#include "TInputBuffer.h"
#include "TStreamHandler.h"
#include "TTextLexer.h"

#include <string>
#include <vector>

// Reads the text form (one object) and hands it to a handler as events. Errors are
// EParserError with the line of the token at fault. Nesting is followed with a stack of its
// own, not the machine stack; nesting deeper than kMaxNesting is refused. What follows the root
// object's "end" is not read.
class TTextParser {
public:
    TTextParser(TInputBuffer& in, TStreamHandler& handler) : lexer_(in), handler_(handler) {}

    void Parse();

private:
    enum class TFrameKind { Properties, Children, List, Collection, Item };

    void ParseObjectHeader();
    void EndObject();
    void ParseProperty();
    void ParseValue();
    void ParseString();
    void ParseFloat();
    void ParseSet();
    void ParseItemHeader();
    int64_t TokenInteger() const;
    void RequireSymbol() const;
    void Expect(char c);
    void Push(TFrameKind kind);
    [[noreturn]] void Error(const std::string& message) const { lexer_.Error(message); }

    TTextLexer lexer_;
    TStreamHandler& handler_;
    std::vector<TFrameKind> frames_;
    TObjectHeader header_;
    std::string path_;
    std::string text_;
    std::vector<std::string> members_;
};
