#pragma once

#include <QByteArray>
#include <QString>

class TComponent;

// Diagram files: the page control's object tree as text, with a binary copy beside it.
namespace DiagramFile {

// Writes the binary copy "SavedLogic.kdg" in the folder of path and the text file itself. Each
// is replaced only when it is a regular file (or a symbolic link to one, whose target is then
// replaced) that may be written; both are written whole to temporary files before either takes
// its old one's place, so a failed write leaves both old files as they were. Raises "Cannot
// create file "%s". %s" with the system's reason ("No space left on device") or "It is not a
// regular file", "It is read-only", "Is a directory".
void Write(const TComponent* root, const QString& path);

// Reads path into root, an empty page control. A name ending in exactly ".txt" is text,
// converted to the binary form in memory; anything else is a binary diagram, whose header is
// checked before the rest is read. Only a regular file is opened, and nothing is written. Raises
// an error whose message is what the user is shown, with control characters from the file
// written as "#" codes: "Error reading logic file: ..." when the text cannot be converted,
// "Error reading veldrin file: ..." when the converted diagram cannot be read, or the plain
// message for a binary file.
void Read(const QString& path, TComponent* root, TComponent* context);

// Replaces the file at path with bytes, whole or not at all, under the rules of Write.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace DiagramFile
