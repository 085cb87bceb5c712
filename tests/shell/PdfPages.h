#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// The number of pages of a PDF file: its page objects ("/Type /Page", not "/Pages"); -1 when the
// file cannot be read or is no PDF.
inline int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-")) return -1;
    static const QRegularExpression page(R"(/Type\s*/Page(?!s))");
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) ++count;
    return count;
}

// The first page's "/MediaBox [...]" of a PDF file, or empty text.
inline QString PdfMediaBox(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression box(R"(/MediaBox\s*\[[^\]]*\])");
    return box.match(QString::fromLatin1(file.readAll())).captured(0);
}
