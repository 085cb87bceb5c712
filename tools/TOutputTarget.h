#pragma once

#include "TOutputFile.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

// Where compconv writes: a file, or standard output for "-". A file is replaced whole on
// Commit() (TOutputFile: regular files only, through symbolic links, permissions kept);
// standard output gets the whole result on Commit(). Until then nothing is visible, and a
// target dropped without Commit() leaves no file behind.
class TOutputTarget {
public:
    explicit TOutputTarget(const std::string& path);

    std::ostream& Stream();
    // Throws EStreamError naming the file and the system's reason when the output cannot be
    // written.
    void Commit();
    // After the writer stopped with "Stream write error": throws the error that names the file.
    void ThrowIfFailed() const;

private:
    std::unique_ptr<TOutputFile> file_;
    std::ostringstream memory_;
};
