/*
 * Stream output passes through TFileBuffer to a stdio file under a temporary name, and Commit
 * flushes, closes and renames it, in that order. A null buffer_.File means the file is closed, and
 * committed_ tells the destructor whether the temporary file is still there to remove.
 */
#include "TOutputFile.h"

#include "EStreamError.h"
#include "FileAccess.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;

// The reason of a failed call that may have left errno unset.
int LastError() {
    return errno != 0 ? errno : EIO;
}

} // namespace

TOutputFile::TOutputFile(const fs::path& path, std::string name) : name_(std::move(name)) {
    target_ = CheckOutputFile(path, name_);
    std::error_code error;
    const fs::file_status old = fs::status(target_, error);
    std::random_device random;
    for (int attempt = 0; buffer_.File == nullptr; ++attempt) {
        temporary_ = target_;
        temporary_ += ".tmp" + std::to_string(random() % 1000000);
        // Cleared so that a failing call which sets no errno is not explained by an older error.
        errno = 0;
        buffer_.File = std::fopen(temporary_.c_str(), "wbx"); // never an existing file
        // Only a name already in use leads to another random try; any other error ends the loop at
        // once.
        if (buffer_.File == nullptr && (errno != EEXIST || attempt == kNameAttempts))
            throw EStreamError(CannotCreateFile(name_, std::strerror(LastError())));
    }
    if (fs::exists(old)) {
        fs::permissions(temporary_, old.permissions(), error);
        if (error) {
            // The destructor does not run for a constructor that throws, so the temporary file is
            // closed and removed here.
            std::fclose(buffer_.File);
            buffer_.File = nullptr;
            fs::remove(temporary_, error);
            throw EStreamError(CannotCreateFile(name_, error.message()));
        }
    }
}

TOutputFile::~TOutputFile() {
    if (buffer_.File != nullptr) std::fclose(buffer_.File);
    // committed_ stays false after a failed Commit, so its temporary file is removed too.
    if (committed_) return;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
}

void TOutputFile::Commit() {
    if (committed_) return;
    if (buffer_.File == nullptr) throw EStreamError(CannotCreateFile(name_, std::strerror(EBADF)));
    // An earlier write error comes first, so a later flush or close failure cannot replace its
    // reason.
    int error = buffer_.Error;
    errno = 0;
    if (error == 0 && std::fflush(buffer_.File) != 0) error = LastError();
    errno = 0;
    // The close runs even after an error, to release the file, and its result matters because
    // buffered data may fail only now.
    if (std::fclose(buffer_.File) != 0 && error == 0) error = LastError();
    // Cleared before anything throws, or the destructor would close the file a second time. A
    // repeated Commit after a failure then ends at the EBADF check above.
    buffer_.File = nullptr;
    if (error != 0) throw EStreamError(CannotCreateFile(name_, std::strerror(error)));
    std::error_code renamed;
    fs::rename(temporary_, target_, renamed);
    if (renamed) throw EStreamError(CannotCreateFile(name_, renamed.message()));
    committed_ = true;
}

void TOutputFile::ThrowIfFailed() const {
    if (buffer_.Error != 0)
        throw EStreamError(CannotCreateFile(name_, std::strerror(buffer_.Error)));
}

std::streamsize TOutputFile::TFileBuffer::xsputn(const char* data, std::streamsize count) {
    // After the first failure nothing more is accepted, which makes the ostream report failure and
    // keeps the first reason in Error.
    if (Error != 0 || File == nullptr) return 0;
    errno = 0;
    const size_t written = std::fwrite(data, 1, static_cast<size_t>(count), File);
    if (written != static_cast<size_t>(count)) Error = LastError();
    return static_cast<std::streamsize>(written);
}

// The buffer has no put area, so single characters arrive here one by one. An eof argument carries
// nothing to write and counts as success.
std::streambuf::int_type TOutputFile::TFileBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}
