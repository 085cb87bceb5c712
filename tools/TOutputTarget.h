#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

// Where compconv writes: a file, or standard output for "-". A file is written beside its final
// name and renamed over it on Commit(); standard output gets the whole result on Commit(). Until
// then nothing is visible, and a target dropped without Commit() leaves no file behind.
class TOutputTarget {
public:
    explicit TOutputTarget(const std::string& path);
    ~TOutputTarget();
    TOutputTarget(const TOutputTarget&) = delete;
    TOutputTarget& operator=(const TOutputTarget&) = delete;

    std::ostream& Stream();
    void Commit();

private:
    std::string path_;
    std::filesystem::path temporary_;
    std::ofstream file_;
    std::ostringstream memory_;
    bool committed_ = false;
};
