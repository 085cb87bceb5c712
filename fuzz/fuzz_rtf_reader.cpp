// The RTF reader on arbitrary input (the first bytes decide between RTF and plain text, as when a
// document is opened). Whatever it reads must write as RTF that reads back to the same text, and
// that RTF must be a fixed point: read and written again, it comes out byte for byte the same.

#include "TRichTextFile.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, const QByteArray& first, const QByteArray& second) {
    std::fprintf(stderr, "fuzz_rtf_reader: %s\n--- first\n%s\n--- second\n%s\n", what,
                 first.constData(), second.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QGuiApplication(qtArgc, qtArgv); // fonts need it; it lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    TRichTextFile::LoadBytes(document, input);
    const QByteArray written = TRichTextFile::SaveBytes(document);

    QTextDocument again;
    TRichTextFile::LoadBytes(again, written);
    if (again.toPlainText() != document.toPlainText())
        Fail("the written RTF reads back to another text", document.toPlainText().toUtf8(),
             again.toPlainText().toUtf8());
    const QByteArray rewritten = TRichTextFile::SaveBytes(again);
    if (rewritten != written) Fail("the written RTF is not a fixed point", written, rewritten);
    return 0;
}
