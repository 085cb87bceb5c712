// Scrivet's window over a document of about 5 MB of RTF: opening it with the window shown
// (target: within 1 s), and what each caret move and each typed character costs the window
// (the toolbar, ruler and status-bar updates: target well under 1 ms).
//
// Run from a Release build under a display (Xvfb) or QT_QPA_PLATFORM=offscreen:
//   bench_scrivet [--benchmark_filter=...]

#include "TMainForm.h"
#include "TRichTextFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

namespace {

constexpr qsizetype kDocumentSize = 5'000'000;

// Paragraphs of twenty runs each: bold, italic and underlined words in two fonts and three sizes,
// every fifth paragraph centred, every seventh indented.
QByteArray LargeDocument() {
    QTextDocument document;
    QTextCursor cursor(&document);
    QByteArray rtf;
    for (int paragraph = 0; rtf.size() < kDocumentSize; ++paragraph) {
        QTextBlockFormat block;
        block.setAlignment(paragraph % 5 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        block.setLeftMargin(paragraph % 7 == 0 ? 36 : 0);
        if (paragraph > 0) cursor.insertBlock(block);
        for (int run = 0; run < 20; ++run) {
            QTextCharFormat format;
            format.setFontFamilies({run % 2 ? "Liberation Serif" : "Liberation Sans"});
            format.setFontPointSize(10 + 2 * (run % 3));
            format.setFontWeight(run % 4 == 1 ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run % 5 == 2);
            format.setFontUnderline(run % 6 == 3);
            cursor.insertText(QStringLiteral("word%1 of the text ").arg(run), format);
        }
        if (paragraph % 500 == 499) rtf = TRichTextFile::SaveBytes(document);
    }
    return rtf;
}

const QString& LargeDocumentPath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath("large.rtf");
        QFile out(file);
        const QByteArray rtf = LargeDocument();
        if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size() || !out.flush())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }();
    return path;
}

// A shown window over the large document, the caret in its middle and on screen.
std::unique_ptr<TMainForm> FormInLargeDocument() {
    auto form = std::make_unique<TMainForm>();
    form->resize(800, 600);
    form->show();
    form->OpenDocument(LargeDocumentPath());
    QTextCursor cursor = form->Editor->textCursor();
    cursor.setPosition(form->Editor->document()->characterCount() / 2);
    form->Editor->setTextCursor(cursor);
    form->Editor->ensureCursorVisible();
    QApplication::processEvents();
    return form;
}

void BM_OpenWithWindowShown(benchmark::State& state) {
    const QString path = LargeDocumentPath();
    TMainForm form;
    form.resize(800, 600);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.OpenDocument(path);
        QApplication::processEvents(); // the first screen laid out and painted
    }
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["paragraphs"] = form.Editor->document()->blockCount();
}
BENCHMARK(BM_OpenWithWindowShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// One caret move: the editor's own move plus SelectionChange (ruler, toolbar, status bar).
void BM_CaretMove(benchmark::State& state) {
    auto form = FormInLargeDocument();
    QTextCursor cursor = form->Editor->textCursor();
    int step = 0;
    for (auto _ : state) {
        cursor.movePosition(++step % 40 < 20 ? QTextCursor::Right : QTextCursor::Left);
        form->Editor->setTextCursor(cursor);
    }
}
BENCHMARK(BM_CaretMove)->Unit(benchmark::kMicrosecond);

// The window's part of a caret move alone.
void BM_SelectionChange(benchmark::State& state) {
    auto form = FormInLargeDocument();
    for (auto _ : state)
        form->SelectionChange();
}
BENCHMARK(BM_SelectionChange)->Unit(benchmark::kMicrosecond);

// One typed character in the middle of the document, with the window's handlers and a repaint.
void BM_TypeCharacter(benchmark::State& state) {
    auto form = FormInLargeDocument();
    for (auto _ : state) {
        form->Editor->insertPlainText("x");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TypeCharacter)->Unit(benchmark::kMicrosecond);

// Start-up's own part: the window made, shown and painted once (the rest of start-up is loading
// Qt and connecting to the display).
void BM_CreateAndShowWindow(benchmark::State& state) {
    for (auto _ : state) {
        TMainForm form;
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CreateAndShowWindow)->Unit(benchmark::kMillisecond);

// The font list the window fills at start: every family the system has, sorted.
void BM_FillFontList(benchmark::State& state) {
    TMainForm form;
    for (auto _ : state)
        form.FillFontList();
    state.counters["families"] = form.FontName->count();
}
BENCHMARK(BM_FillFontList)->Unit(benchmark::kMicrosecond);

} // namespace
