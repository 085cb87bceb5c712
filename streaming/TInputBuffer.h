#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Reads a stream in large chunks, or a block of memory in place, for the readers of both forms.
// Readers scan between Current() and End() and call Fill() when they reach the end. A stream is
// read ahead of what the reader has consumed.
class TInputBuffer {
public:
    static constexpr int kEnd = -1;

    explicit TInputBuffer(std::istream& in);
    explicit TInputBuffer(std::string_view data);
    TInputBuffer(const TInputBuffer&) = delete;
    TInputBuffer& operator=(const TInputBuffer&) = delete;

    const char* Current() const { return current_; }
    const char* End() const { return end_; }
    void SetCurrent(const char* position) { current_ = position; }

    // Makes more data available once Current() has reached End(); false at the end of input.
    bool Fill();
    // Makes at least count bytes available from Current() if the input holds them.
    bool Ensure(size_t count);

    int Peek() {
        if (current_ == end_ && !Fill()) return kEnd;
        return static_cast<unsigned char>(*current_);
    }
    // The byte at Current() + offset, or kEnd.
    int PeekAt(size_t offset) {
        if (!Ensure(offset + 1)) return kEnd;
        return static_cast<unsigned char>(current_[offset]);
    }
    void Advance() { ++current_; }

    // The binary readers: each throws "Stream read error" when the input ends too early.
    uint8_t ReadByte() {
        if (current_ == end_ && !Fill()) ThrowReadError();
        return static_cast<unsigned char>(*current_++);
    }
    void Read(void* destination, size_t count);
    // Appends count bytes to text, growing it only as the data actually arrives, so a length
    // field larger than the input costs no more memory than the input.
    void ReadAppend(std::string& text, size_t count);
    void Skip(size_t count);

    [[noreturn]] static void ThrowReadError();

private:
    static constexpr size_t kChunkSize = 64 * 1024;

    std::istream* in_ = nullptr;
    std::vector<char> buffer_;
    const char* current_ = nullptr;
    const char* end_ = nullptr;
};
