#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// Collects the output of a writer and hands it to the stream in large chunks. Flush() writes
// what is left; the destructor does not, so a failed conversion adds nothing more.
class TOutputBuffer {
public:
    explicit TOutputBuffer(std::ostream& out);
    // Collects into a string of the caller's, with no stream behind it.
    explicit TOutputBuffer(std::string& target);
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;

    void Put(char c) {
        buffer_->push_back(c);
        if (buffer_->size() >= limit_) FlushChunk();
    }
    void PutByte(uint8_t b) { Put(static_cast<char>(b)); }
    void Append(std::string_view text) {
        buffer_->append(text);
        if (buffer_->size() >= limit_) FlushChunk();
    }
    void Append(size_t count, char c) {
        buffer_->append(count, c);
        if (buffer_->size() >= limit_) FlushChunk();
    }
    // Writes the value's low count bytes, least significant first.
    void AppendLittleEndian(uint64_t value, int count);

    void Flush();

private:
    static constexpr size_t kChunkSize = 64 * 1024;

    void FlushChunk();

    std::ostream* out_ = nullptr;
    size_t limit_ = kChunkSize; // no limit without a stream
    std::string ownBuffer_;
    std::string* buffer_;
};
