#include "DiagramFile.h"

#include "BinaryStream.h"
#include "EError.h"
#include "EStreamError.h"
#include "FileAccess.h"
#include "ResourceFile.h"
#include "StreamConverters.h"
#include "TComponent.h"
#include "TComponentStreamer.h"
#include "Unicode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string ShownName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

[[noreturn]] void CannotCreate(const QString& path, const QString& reason) {
    throw EError(CannotCreateFile(ShownName(path), reason.toStdString()));
}

void CheckTarget(const QString& path) {
    CheckOutputFile(FileSystemPath(path), ShownName(path));
}

// Writes the new content of path into a temporary file beside it, which commit() then puts in
// its place. QSaveFile writes unbuffered here, so that each write reports its own failure: a
// buffered one that fails only when commit() flushes it is not reported by every Qt version.
std::unique_ptr<QSaveFile> WriteTemporary(const QString& path, const char* data, qint64 size) {
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        CannotCreate(path, file->errorString());
    while (size > 0) {
        const qint64 written = file->write(data, size);
        if (written <= 0) CannotCreate(path, file->errorString());
        data += written;
        size -= written;
    }
    if (!file->flush()) CannotCreate(path, file->errorString());
    // On the disk before it takes the old file's place. A file system that cannot sync says so
    // with EINVAL; that is no failure of the data.
    if (::fsync(file->handle()) != 0 && errno != EINVAL)
        CannotCreate(path, QString::fromLocal8Bit(std::strerror(errno)));
    return file;
}

std::unique_ptr<QSaveFile> WriteTemporary(const QString& path, const std::string& bytes) {
    return WriteTemporary(path, bytes.data(), qint64(bytes.size()));
}

void Commit(QSaveFile& file) {
    if (!file.commit()) CannotCreate(file.fileName(), file.errorString());
}

std::ifstream OpenForReading(const QString& path) {
    return OpenInputFile(FileSystemPath(path), ShownName(path));
}

// The message of a failed open as the user is shown it.
[[noreturn]] void OpenFailed(const char* prefix, const std::exception& e) {
    throw EError(prefix + PrintableText(e.what()));
}

} // namespace

namespace DiagramFile {

void Write(const TComponent* root, const QString& path) {
    const QString copyPath = QFileInfo(path).absoluteDir().filePath("SavedLogic.kdg");
    CheckTarget(path);
    CheckTarget(copyPath);
    const std::string stream = WriteBinaryStream(TComponentStreamer::WriteTree(root));
    std::ostringstream binary;
    WriteResourceHeader(binary, root->ClassName().toUpper().toStdString(), uint32_t(stream.size()));
    binary << stream;
    // Both files are written whole before either replaces its old one, so a full disk leaves
    // the old pair as it was.
    const std::unique_ptr<QSaveFile> copy = WriteTemporary(copyPath, binary.str());
    const std::unique_ptr<QSaveFile> text = WriteTemporary(path, BinaryToText(stream));
    Commit(*copy);
    Commit(*text);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    CheckTarget(path);
    Commit(*WriteTemporary(path, bytes.constData(), bytes.size()));
}

void Read(const QString& path, TComponent* root, TComponent* context) {
    if (!path.endsWith(".txt", Qt::CaseSensitive)) {
        try {
            std::ifstream file = OpenForReading(path);
            ReadResourceHeader(file);
            TComponentStreamer::ReadBinary(file, root, context);
        } catch (const std::exception& e) {
            OpenFailed("", e);
        }
        return;
    }
    // The text is read twice: once to its end, so that a file that is not well formed is refused
    // before any object is made, and once into components as the events of its binary form, so
    // that neither the binary form nor a tree of the file is ever held.
    std::ifstream file;
    try {
        file = OpenForReading(path);
        CheckText(file);
        file.clear();
        if (!file.seekg(0)) throw EStreamError(kStreamReadError);
    } catch (const std::exception& e) {
        OpenFailed("Error reading logic file: ", e);
    }
    try {
        TComponentStreamer::ReadEvents(
            [&](TStreamHandler& events) { TextToBinaryEvents(file, events); }, root, context);
    } catch (const std::exception& e) {
        OpenFailed("Error reading veldrin file: ", e);
    }
}

} // namespace DiagramFile
