#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// Opening the files that hold streams. Only regular files are read or replaced: a named pipe or
// a device given as a file name is refused at once, instead of blocking, being read without end,
// or being turned into a regular file by a save. Messages name the file as it was given.

inline constexpr const char* kNotRegularFile = "It is not a regular file";
inline constexpr const char* kReadOnlyFile = "It is read-only";

// "Cannot open file "<name>". <reason>" and "Cannot create file "<name>". <reason>".
std::string CannotOpenFile(const std::string& name, const std::string& reason);
std::string CannotCreateFile(const std::string& name, const std::string& reason);

// Opens a regular file, or a symbolic link to one, for reading. Throws EStreamError
// "Cannot open file ..." with the system's reason, "Is a directory" or kNotRegularFile.
std::ifstream OpenInputFile(const std::filesystem::path& path, const std::string& name);

// Checks that a new file may take the place of path: nothing is there yet, or a regular file
// (or a symbolic link to one) that may be written. A file without any write permission counts
// as read-only even for a user who could write it anyway. Returns where the new file goes: path
// itself, or the file its symbolic links lead to. Throws EStreamError "Cannot create file ...".
std::filesystem::path CheckOutputFile(const std::filesystem::path& path, const std::string& name);
