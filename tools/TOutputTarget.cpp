#include "TOutputTarget.h"

#include "EStreamError.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>

namespace {

bool IsStandardStream(const std::string& path) {
    return path == "-";
}

std::string CannotCreate(const std::string& path, int error) {
    return "Cannot create file \"" + path + "\". " + std::strerror(error);
}

} // namespace

TOutputTarget::TOutputTarget(const std::string& path) : path_(path) {
    if (IsStandardStream(path)) return;
    std::random_device random;
    temporary_ = path + ".tmp" + std::to_string(random() % 1000000);
    file_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!file_) throw EStreamError(CannotCreate(path, errno));
}

TOutputTarget::~TOutputTarget() {
    if (committed_ || temporary_.empty()) return;
    file_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

std::ostream& TOutputTarget::Stream() {
    if (IsStandardStream(path_)) return memory_;
    return file_;
}

void TOutputTarget::Commit() {
    if (IsStandardStream(path_)) {
        const std::string_view result = memory_.view();
        std::cout.write(result.data(), static_cast<std::streamsize>(result.size()));
        std::cout.flush();
        if (!std::cout) throw EStreamError(kStreamWriteError);
        committed_ = true;
        return;
    }
    file_.close();
    if (!file_) throw EStreamError(CannotCreate(path_, errno));
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error) throw EStreamError(CannotCreate(path_, error.value()));
    committed_ = true;
}
