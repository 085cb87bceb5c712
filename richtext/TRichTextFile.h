#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Loading and saving rich-text documents: what Veldrin's help window and Scrivet's editor call.
// Documents are read as RTF when they start with "{\rtf", otherwise as plain text, and are
// always written as RTF. Errors are ERichTextError with the message the program shows:
//   "Cannot open file "<path>". <reason>"   the file cannot be opened for reading
//   "Failed to Load Stream"                 it opened but could not be read
//   "Cannot create file "<path>". <reason>" the file cannot be created
//   "Failed to Save Stream"                 writing or committing it failed
// A failed load leaves the document as it was; a failed save leaves the old file as it was.
class TRichTextFile {
public:
    static bool IsRichText(const QByteArray& bytes);

    // Replaces the document's content with the RTF or plain text in bytes. Plain text is UTF-8
    // (or UTF-16 with a byte-order mark) when it decodes as such, otherwise Windows-1252. Clears
    // the document's undo history.
    static void LoadBytes(QTextDocument& document, const QByteArray& bytes);
    static void Load(QTextDocument& document, const QString& path);

    static QByteArray SaveBytes(const QTextDocument& document);
    // Writes through QSaveFile: the file is replaced whole or not at all.
    static void Save(const QTextDocument& document, const QString& path);
};
