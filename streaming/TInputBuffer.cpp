/*
 * Unread input is the window from current_ to end_, either over the caller's memory or over a
 * buffer refilled from a stream. The reading methods consume the window and ask for more when it
 * is empty; without a stream there is no more to get. A refill moves the window, so pointers taken
 * from Current() before it must not be used afterwards.
 */
#include "TInputBuffer.h"

#include "EStreamError.h"

#include <algorithm>
#include <cstring>

TInputBuffer::TInputBuffer(std::istream& in) : in_(&in), buffer_(kChunkSize) {
    current_ = end_ = buffer_.data();
}

// The data is read in place, so it must outlive this object.
TInputBuffer::TInputBuffer(std::string_view data)
    : current_(data.data()), end_(data.data() + data.size()) {}

bool TInputBuffer::Fill() {
    if (current_ != end_) return true;
    return Ensure(1);
}

bool TInputBuffer::Ensure(size_t count) {
    size_t available = static_cast<size_t>(end_ - current_);
    if (available >= count) return true;
    if (in_ == nullptr || !*in_) return false;
    if (buffer_.size() < count) buffer_.resize(count);
    std::memmove(buffer_.data(), current_, available);
    while (available < count && *in_) {
        // All the free room is requested, not just count. A short read puts the stream in a failed
        // state, which ends the loop, but the bytes that did arrive still count.
        in_->read(buffer_.data() + available,
                  static_cast<std::streamsize>(buffer_.size() - available));
        available += static_cast<size_t>(in_->gcount());
    }
    current_ = buffer_.data();
    end_ = current_ + available;
    return available >= count;
}

void TInputBuffer::Read(void* destination, size_t count) {
    char* target = static_cast<char*>(destination);
    while (count > 0) {
        // Working in parts lets one read span several chunks. If the input ends midway, the parts
        // already copied stay consumed.
        if (current_ == end_ && !Fill()) ThrowReadError();
        const size_t part = std::min(count, static_cast<size_t>(end_ - current_));
        std::memcpy(target, current_, part);
        target += part;
        current_ += part;
        count -= part;
    }
}

void TInputBuffer::ReadAppend(std::string& text, size_t count) {
    while (count > 0) {
        if (current_ == end_ && !Fill()) ThrowReadError();
        const size_t part = std::min(count, static_cast<size_t>(end_ - current_));
        text.append(current_, part);
        current_ += part;
        count -= part;
    }
}

// Skipped data is still read in, so the stream need not support seeking.
void TInputBuffer::Skip(size_t count) {
    while (count > 0) {
        if (current_ == end_ && !Fill()) ThrowReadError();
        const size_t part = std::min(count, static_cast<size_t>(end_ - current_));
        current_ += part;
        count -= part;
    }
}

void TInputBuffer::ThrowReadError() {
    throw EStreamError(kStreamReadError);
}
