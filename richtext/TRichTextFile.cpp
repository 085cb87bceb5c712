/*
 * Turns bytes into a QTextDocument and back, choosing the reader by the first bytes. Load has the
 * whole file in memory before LoadBytes touches the document, and Save has all the RTF before it
 * opens the file, which is what keeps the target unchanged when reading or writing fails.
 */
#include "TRichTextFile.h"

#include "ERichTextError.h"
#include "TRtfCodePages.h"
#include "TRtfReader.h"
#include "TRtfWriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextDocument>
#include <string_view>

namespace {

constexpr char kFailedToLoad[] = "Failed to Load Stream";
constexpr char kFailedToSave[] = "Failed to Save Stream";

QString CannotOpen(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

QString CannotCreate(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString PlainText(const QByteArray& bytes) {
    // Without a byte-order mark UTF-8 is tried first. Bytes that break its rules, such as 0xE9
    // followed by a space, make hasError true, and the whole text is decoded again as
    // Windows-1252.
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        text.clear();
        TRtfCodePages().Decode(TRtfCodePages::kWindowsLatin1,
                               std::string_view(bytes.constData(), size_t(bytes.size())), text);
    }
    // Lines end in CR LF, LF or CR.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // This has to follow the line-end conversion: a carriage return counts as a structure
    // character and would be dropped, joining two lines.
    TRtfReader::RemoveStructureCharacters(text, true);
    return text;
}

} // namespace

bool TRichTextFile::IsRichText(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf");
}

void TRichTextFile::LoadBytes(QTextDocument& document, const QByteArray& bytes) {
    if (IsRichText(bytes)) {
        TRtfReader::Read(bytes, document);
        return;
    }
    // Turning undo off drops the old history and keeps the load itself from becoming an undo step.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(PlainText(bytes));
    document.setUndoRedoEnabled(undo);
}

void TRichTextFile::Load(QTextDocument& document, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw ERichTextError(CannotOpen(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading fails part way, so the error state is what
    // tells.
    if (file.error() != QFileDevice::NoError) throw ERichTextError(kFailedToLoad);
    LoadBytes(document, bytes);
}

QByteArray TRichTextFile::SaveBytes(const QTextDocument& document) {
    return TRtfWriter::Write(document);
}

void TRichTextFile::Save(const QTextDocument& document, const QString& path) {
    const QByteArray bytes = SaveBytes(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ERichTextError(CannotCreate(path, file.errorString()));
    // Until commit succeeds the bytes are in a temporary file, which QSaveFile discards when the
    // exception leaves this function.
    if (file.write(bytes) != bytes.size() || !file.commit()) throw ERichTextError(kFailedToSave);
}
