// The RTF codec on a generated document of about 5 MB of RTF with mixed formatting: runs of
// bold, italic, underlined, struck, coloured, highlighted text in three fonts and four sizes,
// centred, right-aligned, justified and indented paragraphs, bullets, numbered items and text
// beyond ASCII. Targets: load within 0.5 s, save within 0.3 s, peak memory of a load under ten
// times the file's size.
//
// Peak memory is the growth of the process's peak resident set during one load (the kernel's
// high-water mark, reset through /proc/self/clear_refs before it), so it counts every allocation
// of the reader and of the QTextDocument it fills, beside the input already in memory. The heap
// is trimmed first, so that pages it kept from earlier runs do not hide the growth. document_MB
// is what the loaded document still holds once the load is over.

#include "TRichTextFile.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <malloc.h>
#include <string>

namespace {

constexpr qsizetype kTargetSize = 5'000'000;

void AppendParagraph(QTextCursor& cursor, int n) {
    static const char* const kWords[] = {"logic", "diagram", "interlock", "pump", "valve",
                                         "timer", "na\u00efve", "caf\u00e9", "\u0436\u0443\u043a",
                                         "\u65e5\u672c", "signal", "voting"};
    static const char* const kFonts[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
    QTextBlockFormat block;
    block.setAlignment(n % 4 == 0 ? Qt::AlignLeft
                       : n % 4 == 1 ? Qt::AlignHCenter
                       : n % 4 == 2 ? Qt::AlignRight
                                    : Qt::AlignJustify);
    block.setLeftMargin((n % 3) * 18);
    block.setTextIndent(n % 5 == 0 ? -18 : 0);
    block.setRightMargin(n % 7 == 0 ? 36 : 0);
    cursor.insertBlock(block);
    if (n % 6 == 1 || n % 6 == 2) cursor.createList(n % 12 < 6 ? QTextListFormat::ListDisc
                                                              : QTextListFormat::ListDecimal);
    for (int run = 0; run < 12; ++run) {
        const int k = n * 13 + run;
        QTextCharFormat format;
        format.setFontFamilies({kFonts[k % 3]});
        format.setFontPointSize(10 + 2 * (k % 4));
        format.setFontWeight(k % 2 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(k % 3 == 0);
        format.setFontUnderline(k % 5 == 0);
        format.setFontStrikeOut(k % 11 == 0);
        if (k % 4 == 0) format.setForeground(QColor::fromHsv((k * 37) % 360, 200, 200));
        if (k % 9 == 0) format.setBackground(QColor(255, 255, 0));
        QString text;
        for (int word = 0; word < 6; ++word)
            text += QString::fromUtf8(kWords[(k + word * 5) % 12]) + ' ';
        cursor.insertText(text, format);
    }
}

const QByteArray& GeneratedRtf() {
    static const QByteArray rtf = [] {
        QTextDocument document;
        QTextCursor cursor(&document);
        int paragraphs = 0;
        QByteArray bytes;
        while (bytes.size() < kTargetSize) {
            const int more = paragraphs == 0 ? 100 : int(paragraphs * (double(kTargetSize) / double(bytes.size()) - 1) + 10);
            for (int i = 0; i < more; ++i)
                AppendParagraph(cursor, paragraphs++);
            bytes = TRichTextFile::SaveBytes(document);
        }
        return bytes;
    }();
    return rtf;
}

// A figure of /proc/self/status in kB: "VmHWM:" (peak resident set) or "VmRSS:" (resident now).
long StatusKb(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Heap in use, large blocks that malloc maps on their own included.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

bool ResetPeakResident() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void BM_Load(benchmark::State& state) {
    const QByteArray& rtf = GeneratedRtf();
    long peakGrowthKb = 0;
    size_t heapGrowth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* document = new QTextDocument;
        malloc_trim(0); // free pages kept by the heap would hide the growth
        const long before = StatusKb("VmRSS:");
        const size_t heapBefore = HeapInUse();
        const bool measured = ResetPeakResident();
        state.ResumeTiming();
        TRichTextFile::LoadBytes(*document, rtf);
        state.PauseTiming();
        if (measured) peakGrowthKb = std::max(peakGrowthKb, StatusKb("VmHWM:") - before);
        heapGrowth = std::max(heapGrowth, HeapInUse() - heapBefore);
        delete document;
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(rtf.size()) / 1e6;
    state.counters["peak_growth_MB"] = double(peakGrowthKb) * 1024 / 1e6;
    state.counters["peak_per_file"] = double(peakGrowthKb) * 1024 / double(rtf.size());
    state.counters["document_MB"] = double(heapGrowth) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Save(benchmark::State& state) {
    QTextDocument document;
    TRichTextFile::LoadBytes(document, GeneratedRtf());
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray rtf = TRichTextFile::SaveBytes(document);
        size = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["file_MB"] = double(size) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
