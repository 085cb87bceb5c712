/*
 * Decides whether a path may be read or replaced, and turns each refusal into an EStreamError with
 * a reason. Reading checks the kind of file before opening it. Writing first follows symbolic
 * links to the real target, then checks its kind and permissions and tries to open it, but leaves
 * its content alone.
 */
#include "FileAccess.h"

#include "EStreamError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A path with 40 links is still resolved; finding a 41st throws.
constexpr int kMaxLinks = 40; // as many links as the system itself follows in one path

std::string Reason(std::errc error) {
    return std::make_error_code(error).message();
}

// Where a chain of symbolic links ends; the end need not exist.
fs::path FinalTarget(const fs::path& path, const std::string& name) {
    fs::path target = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        // symlink_status looks at the link itself, where status would follow it. A target that
        // does not exist is no link either, so it ends the chain.
        if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
        if (links == kMaxLinks)
            throw EStreamError(
                CannotCreateFile(name, Reason(std::errc::too_many_symbolic_link_levels)));
        const fs::path next = fs::read_symlink(target, error);
        if (error) throw EStreamError(CannotCreateFile(name, error.message()));
        // A relative link counts from the directory that holds it: /a/b pointing to c gives /a/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

} // namespace

std::string CannotOpenFile(const std::string& name, const std::string& reason) {
    return "Cannot open file \"" + name + "\". " + reason;
}

std::string CannotCreateFile(const std::string& name, const std::string& reason) {
    return "Cannot create file \"" + name + "\". " + reason;
}

std::ifstream OpenInputFile(const fs::path& path, const std::string& name) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // When status fails, both checks are skipped and the open below supplies the reason.
    if (!error && fs::is_directory(status))
        throw EStreamError(CannotOpenFile(name, Reason(std::errc::is_a_directory)));
    if (!error && !fs::is_regular_file(status))
        throw EStreamError(CannotOpenFile(name, kNotRegularFile));
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EStreamError(CannotOpenFile(name, std::strerror(errno)));
    return file;
}

fs::path CheckOutputFile(const fs::path& path, const std::string& name) {
    const fs::path target = FinalTarget(path, name);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    // A missing target is no error here, since the file may be new.
    if (error && error != std::errc::no_such_file_or_directory)
        throw EStreamError(CannotCreateFile(name, error.message()));
    if (!fs::exists(status)) return target;
    if (fs::is_directory(status))
        throw EStreamError(CannotCreateFile(name, Reason(std::errc::is_a_directory)));
    if (!fs::is_regular_file(status)) throw EStreamError(CannotCreateFile(name, kNotRegularFile));
    constexpr fs::perms kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Mode 0444 is refused here, while 0644 goes on to the probe even if the write bit belongs to
    // another user.
    if ((status.permissions() & kWrite) == fs::perms::none)
        throw EStreamError(CannotCreateFile(name, kReadOnlyFile));
    // Opening it for writing, without changing it, asks the system whether this user may.
    std::FILE* probe = std::fopen(target.c_str(), "r+b");
    if (probe == nullptr) throw EStreamError(CannotCreateFile(name, std::strerror(errno)));
    std::fclose(probe);
    return target;
}
