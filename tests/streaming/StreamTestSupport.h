#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Text with "\n" line ends written as the text form writes them, CR LF.
std::string Crlf(std::string_view text);

// Bytes given as numbers, for binary streams spelled out in tests.
std::string Bytes(std::initializer_list<int> bytes);

// A root object "object T" with one property V, in text and in binary form.
std::string OnePropertyText(std::string_view valueText);
std::string OnePropertyBinary(std::string_view valueBytes);
