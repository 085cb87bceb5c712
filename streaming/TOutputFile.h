#pragma once

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

// A file replaced whole or not at all. What is written goes to a temporary file beside the final
// one, which Commit() renames over it; dropped without Commit(), a TOutputFile removes its
// temporary file and the old file stays as it was. Only what CheckOutputFile allows is replaced;
// through a symbolic link the link's target is, and the new file keeps the old one's
// permissions. Every write is checked, and the first failure is reported with the system's
// reason: "Cannot create file "<name>". No space left on device".
class TOutputFile {
public:
    TOutputFile(const std::filesystem::path& path, std::string name);
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    std::ostream& Stream() { return stream_; }
    // Throws EStreamError "Cannot create file ..." when a write failed or the file cannot take
    // its place.
    void Commit();
    // Throws that error when a write has already failed, so that a writer stopped by a failing
    // stream reports the file and the reason.
    void ThrowIfFailed() const;

private:
    // Hands everything straight to the file and keeps the reason of the first failure.
    class TFileBuffer : public std::streambuf {
    public:
        std::FILE* File = nullptr;
        int Error = 0;

    protected:
        std::streamsize xsputn(const char* data, std::streamsize count) override;
        int_type overflow(int_type c) override;
    };

    std::string name_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    TFileBuffer buffer_;
    std::ostream stream_{&buffer_};
    bool committed_ = false;
};
