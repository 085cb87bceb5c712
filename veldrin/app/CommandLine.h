#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The command line of veldrin: "veldrin [options] [FILE]".
namespace VeldrinCommandLine {

// The version the About box shows.
inline constexpr char kVersion[] = "2.28";

// Answers --help and --version in the terminal before any window exists, so they work without a
// display: the exit status when one was asked for, nothing otherwise. Qt's own options
// ("-platform offscreen") are left for the application.
std::optional<int> AnswerInTerminal(int argc, char** argv);

// The file to open at start, read from the application's arguments (Qt's own options already
// taken out): empty when none was given. An unknown option or a second file is reported on
// standard error and sets error.
QString FileToOpen(const QStringList& arguments, QString* error = nullptr);

} // namespace VeldrinCommandLine
