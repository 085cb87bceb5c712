// The main window with thousands of sheets (one input switch each, or empty): the user's Open,
// and the commands on a sheet the user gives there: switching to the next sheet with a click on
// its tab, renaming, adding and deleting a sheet, each with the window's paint. Targets: 20,000
// empty sheets open within 2 s; each command here as quick with 4,000 sheets as with 100.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
//   cmake --build build-rel --target bench_sheets
//   build-rel/bin/bench_sheets
#include "BenchWindow.h"
#include "DiagramGenerator.h"
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTabStrip.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

using BenchWindow::Settle;

// sheets sheets of one input switch each, or empty ones.
const QString& SheetsFile(int sheets, bool empty = false) {
    static QTemporaryDir dir;
    static std::map<std::pair<int, bool>, QString> paths;
    QString& path = paths[{sheets, empty}];
    if (path.isEmpty()) {
        path = dir.filePath(QString(empty ? "empty%1.txt" : "sheets%1.txt").arg(sheets));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(DiagramGenerator::Chain(sheets, empty ? 0 : 1)) <= 0 || !f.flush())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

struct TWindow : BenchWindow::TWindow {
    void Open(int sheets, bool empty = false) {
        form->OpenFile(SheetsFile(sheets, empty));
        Settle();
    }
    TPageControl* Pages() const { return form->PageControl1; }
};

// The user's Open of sheets of one switch each (arg 1) or empty sheets (arg 0).
void BM_SheetsOpen(benchmark::State& state) {
    const int sheets = int(state.range(0));
    const bool empty = state.range(1) == 0;
    SheetsFile(sheets, empty);
    TWindow w;
    for (auto _ : state) {
        w.Open(sheets, empty);
        state.PauseTiming();
        w.prompter.ExpectMessage(mbNo);
        w.form->FileNewExecute();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SheetsOpen)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({4000, 1})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// A click on the next tab (as the strip takes a click), then the paint.
void BM_SheetSwitch(benchmark::State& state) {
    TWindow w;
    w.Open(int(state.range(0)));
    for (auto _ : state) {
        const int next = (w.Pages()->ActivePageIndex() + 1) % w.Pages()->PageCount();
        w.Pages()->TabStrip()->Select(next);
        Settle();
    }
}
BENCHMARK(BM_SheetSwitch)->Arg(100)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SheetRename(benchmark::State& state) {
    TWindow w;
    w.Open(int(state.range(0)));
    w.Pages()->SetActivePageIndex(w.Pages()->PageCount() / 2);
    int n = 0;
    for (auto _ : state) {
        w.Pages()->ActivePage()->SetCaption(QString("Renamed %1").arg(++n));
        Settle();
    }
}
BENCHMARK(BM_SheetRename)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

// A new sheet (it becomes the active one, at the end) and its deletion.
void BM_SheetAddDelete(benchmark::State& state) {
    TWindow w;
    w.Open(int(state.range(0)));
    for (auto _ : state) {
        w.form->SheetNewExecute();
        Settle();
        w.prompter.ExpectMessage(mbYes);
        w.form->SheetDeleteExecute();
        Settle();
    }
}
BENCHMARK(BM_SheetAddDelete)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
