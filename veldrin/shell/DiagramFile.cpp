#include "DiagramFile.h"

#include "BinaryStream.h"
#include "EError.h"
#include "Format.h"
#include "ResourceFile.h"
#include "StreamConverters.h"
#include "TComponent.h"
#include "TComponentStreamer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sstream>

namespace {

void SaveBytes(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw EError(Format("Cannot create file \"%s\". %s",
                            {QDir::toNativeSeparators(path), file.errorString()}));
}

std::string LoadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(Format("Cannot open file \"%s\". %s",
                            {QDir::toNativeSeparators(path), file.errorString()}));
    const QByteArray data = file.readAll();
    return std::string(data.constData(), size_t(data.size()));
}

void ReadResource(const std::string& bytes, TComponent* root, TComponent* context) {
    std::istringstream in(bytes);
    ReadResourceHeader(in);
    const TStreamObject tree = ReadBinaryStream(in);
    TComponentStreamer::ReadTree(tree, root, context);
}

QString Message(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

namespace DiagramFile {

void Write(const TComponent* root, const QString& path) {
    const std::string stream = WriteBinaryStream(TComponentStreamer::WriteTree(root));
    std::ostringstream binary;
    WriteResourceHeader(binary, root->ClassName().toUpper().toStdString(), uint32_t(stream.size()));
    binary << stream;
    SaveBytes(QFileInfo(path).absoluteDir().filePath("SavedLogic.kdg"), binary.str());
    SaveBytes(path, BinaryToText(stream));
}

void Read(const QString& path, const QString& tempFolder, TComponent* root, TComponent* context) {
    if (!path.endsWith(".txt", Qt::CaseSensitive)) {
        ReadResource(LoadBytes(path), root, context);
        return;
    }
    const QString tempPath = QDir(tempFolder).filePath("SavedLogicTemp.kdg");
    struct TRemoveTemp {
        QString path;
        ~TRemoveTemp() { QFile::remove(path); }
    } removeTemp{tempPath};
    try {
        SaveBytes(tempPath, TextToResource(LoadBytes(path)));
    } catch (const std::exception& e) {
        throw EError("Error reading logic file: " + Message(e));
    }
    try {
        ReadResource(LoadBytes(tempPath), root, context);
    } catch (const std::exception& e) {
        throw EError("Error reading veldrin file: " + Message(e));
    }
}

} // namespace DiagramFile
