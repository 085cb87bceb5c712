/*
 * Sends a converter's output to a file or, for "-", into memory that reaches standard output only
 * on Commit(), so a conversion that fails earlier prints nothing.
 */
#include "TOutputTarget.h"

#include "EStreamError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

TOutputTarget::TOutputTarget(const std::string& path) {
    if (path != "-") file_ = std::make_unique<TOutputFile>(path, path);
}

std::ostream& TOutputTarget::Stream() {
    return file_ ? file_->Stream() : memory_;
}

void TOutputTarget::Commit() {
    if (file_) {
        file_->Commit();
        return;
    }
    const std::string_view result = memory_.view();
    // Cleared first, so that a stale value is not reported; EIO stands in when none is set.
    errno = 0;
    if (std::fwrite(result.data(), 1, result.size(), stdout) != result.size() ||
        std::fflush(stdout) != 0)
        throw EStreamError(std::string("Cannot write to standard output. ") +
                           std::strerror(errno != 0 ? errno : EIO));
}

void TOutputTarget::ThrowIfFailed() const {
    if (file_) file_->ThrowIfFailed();
}
