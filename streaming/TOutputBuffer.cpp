/*
 * Output gathers in one string, which is written to the stream and emptied whenever it reaches the
 * limit.
 */
#include "TOutputBuffer.h"

#include "EStreamError.h"

#include <cstdint>

TOutputBuffer::TOutputBuffer(std::ostream& out) : out_(&out), buffer_(&ownBuffer_) {
    // The limit is checked after appending, so the string can run past it; the extra quarter
    // absorbs small overruns without reallocating.
    ownBuffer_.reserve(kChunkSize + kChunkSize / 4);
}

TOutputBuffer::TOutputBuffer(std::string& target) : limit_(SIZE_MAX), buffer_(&target) {}

void TOutputBuffer::AppendLittleEndian(uint64_t value, int count) {
    char bytes[8];
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(value >> (8 * i));
    Append(std::string_view(bytes, static_cast<size_t>(count)));
}

void TOutputBuffer::FlushChunk() {
    if (out_ == nullptr) return;
    out_->write(buffer_->data(), static_cast<std::streamsize>(buffer_->size()));
    // Emptied before the check, so a failed chunk is not written again.
    buffer_->clear();
    if (!*out_) throw EStreamError(kStreamWriteError);
}

void TOutputBuffer::Flush() {
    FlushChunk();
    if (out_ != nullptr && !out_->flush()) throw EStreamError(kStreamWriteError);
}
