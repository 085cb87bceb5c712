/*
 * Builds the texts and byte strings the stream tests compare with, by plain concatenation and
 * without checks.
 */
#include "StreamTestSupport.h"

std::string Crlf(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n') result.push_back('\r');
        result.push_back(c);
    }
    return result;
}

std::string Bytes(std::initializer_list<int> bytes) {
    std::string result;
    for (const int b : bytes)
        result.push_back(static_cast<char>(b));
    return result;
}

std::string OnePropertyText(std::string_view valueText) {
    return "object T\r\n  V = " + std::string(valueText) + "\r\nend\r\n";
}

std::string OnePropertyBinary(std::string_view valueBytes) {
    // 1 'T' 0 is class T without a name; the last two zeros end its properties and its children.
    return "TPF0" + Bytes({1, 'T', 0, 1, 'V'}) + std::string(valueBytes) + Bytes({0, 0});
}
