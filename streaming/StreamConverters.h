#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

class TStreamHandler;

// The converters between the binary form and the text form. They run from one stream to the
// other without building the tree, in memory of about the size of a read chunk.
//
// Every error ends the conversion with an exception (EStreamError; EParserError, which carries
// the line, for the text form). What was already written to the output stream is then
// incomplete: write to a temporary place and keep it only when the call returns. The string
// forms return the whole result or nothing.

// Binary form to text. A resource file is read by ReadResourceHeader first.
void BinaryToText(std::istream& in, std::ostream& out);
std::string BinaryToText(std::string_view binary);

// Text form to binary.
void TextToBinary(std::istream& in, std::ostream& out);
std::string TextToBinary(std::string_view text);

// Text form to binary with a resource header named after the root object's class.
void TextToResource(std::istream& in, std::ostream& out);
std::string TextToResource(std::string_view text);

// Text form to the events of its binary form (see TBinaryForm), without the binary form: what a
// reader of the converted text would receive, in the memory of one event.
void TextToBinaryEvents(std::istream& in, TStreamHandler& handler);

// Reads the text form to its end, keeping nothing: throws what converting it would throw.
void CheckText(std::istream& in);
