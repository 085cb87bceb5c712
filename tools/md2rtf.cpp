// md2rtf IN OUT: turns a Markdown text (headings, bold, lists) into a rich-text file through the
// shared codec. The build makes Veldrin's help file with it, so that the help's source reads
// well in a diff.
#include "TRichTextFile.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Usage: md2rtf IN.md OUT.rtf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "md2rtf: Cannot open file \"%s\". %s\n", argv[1],
                     qPrintable(in.errorString()));
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 10));
    document.setMarkdown(QString::fromUtf8(in.readAll()));
    // Headings carry a relative size that rich text has no word for: give them their point size.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0) continue;
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat heading;
        heading.setFontPointSize(level == 1 ? 16 : level == 2 ? 13 : 11);
        heading.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(heading);
    }
    try {
        TRichTextFile::Save(document, QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "md2rtf: %s\n", e.what());
        return 1;
    }
    return 0;
}
