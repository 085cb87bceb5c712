#pragma once

#include <QString>

class TComponent;

// Diagram files: the page control's object tree as text, with a binary copy beside it.
namespace DiagramFile {

// Writes the binary copy "SavedLogic.kdg" in the folder of path, then the text file itself. Each
// file is written whole or not at all. Raises "Cannot create file "%s". %s" on failure; the
// binary copy may already be written when the text file fails.
void Write(const TComponent* root, const QString& path);

// Reads path into root, an empty page control. A name ending in exactly ".txt" is text, converted
// through the temporary file "SavedLogicTemp.kdg" in tempFolder (deleted again in every case);
// anything else is a binary diagram. Raises an error whose message is what the user is shown:
// "Error reading logic file: ..." when the text cannot be converted, "Error reading veldrin
// file: ..." when the converted diagram cannot be read, or the plain message for a binary file.
void Read(const QString& path, const QString& tempFolder, TComponent* root, TComponent* context);

} // namespace DiagramFile
