#pragma once

#include "TStreamObject.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// The binary form of an object tree: the signature "TPF0", then the root object.

void WriteBinaryStream(std::ostream& out, const TStreamObject& root);
std::string WriteBinaryStream(const TStreamObject& root);

// Throws EStreamError: "Invalid stream format" for a bad signature, "Stream read error" when the
// data ends early, "Error reading <object>.<property>: <tag>" for an unknown value tag. The
// stream is read ahead of the end of the object.
TStreamObject ReadBinaryStream(std::istream& in);
TStreamObject ReadBinaryStream(std::string_view data);
