#pragma once

// Faults of the file system, made on purpose for the tests of saving: a disk that is full, and a
// write that fails where no disk can be filled.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A small file system of its own (tmpfs) mounted on a new folder while the object lives, where
// the machine allows mounting (as root, outside restricted containers). The destructor unmounts
// it and removes the folder, whatever the test did.
class TSmallDisk {
public:
    TSmallDisk(const std::filesystem::path& folder, size_t bytes)
        : folder_(folder), options_("size=" + std::to_string(bytes)) {
        std::filesystem::create_directories(folder_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
        if (!mounted_) reason_ = std::strerror(errno);
    }
    ~TSmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // Why it could not be mounted, for the message of a skipped test.
    std::string SkipReason() const {
        return "mounting a small file system is not allowed here (" + reason_ + ")";
    }
    const std::filesystem::path& Folder() const { return folder_; }

    // Fills the disk with a file "filler" until only `free` bytes (whole pages) are left.
    bool Fill(off_t free) const {
        const std::string filler = (folder_ / "filler").string();
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const std::string page(4096, 'f');
        off_t size = 0;
        ssize_t written;
        while ((written = ::write(fd, page.data(), page.size())) > 0)
            size += written;
        const bool full = written < 0 && errno == ENOSPC && size >= free;
        const bool shrunk = full && ::ftruncate(fd, size / 4096 * 4096 - free) == 0;
        return ::close(fd) == 0 && shrunk;
    }
    // Mounts it again read-only, as a folder the user may not write to.
    bool MakeReadOnly() const {
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       options_.c_str()) == 0;
    }

private:
    std::filesystem::path folder_;
    std::string options_;
    bool mounted_ = false;
    std::string reason_;
};

// Lets no file grow beyond `bytes` while it lives, in this process and in the processes it
// starts: a write past the limit fails with "File too large" (EFBIG) instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};
