// Opening and saving a large diagram, and a long veldrin-run script.
#include "DiagramClasses.h"
#include "DiagramFile.h"
#include "DiagramGenerator.h"
#include "TPageControl.h"
#include "TScriptRunner.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Registers the classes before anything is read and writes the generated diagram to a temporary
// directory. The file is closed when the constructor ends, so readers find it complete. It is
// removed with the fixture, which must therefore outlive every use of path.
struct TFixture {
    QTemporaryDir dir;
    QString path;
    explicit TFixture(int sheets, int pairs) {
        RegisterDiagramClasses();
        path = dir.filePath("big.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(DiagramGenerator::Pairs(sheets, pairs));
    }
};

// 10 sheets with 10,000 elements and 10,000 lines in all.
void BM_OpenDiagram(benchmark::State& state) {
    TFixture fx(10, 500);
    for (auto _ : state) {
        std::unique_ptr<TPageControl, TComponentDeleter> root(new TPageControl);
        DiagramFile::Read(fx.path, root.get(), nullptr);
        benchmark::DoNotOptimize(root->ComponentCount());
        // Freeing the 20,000 objects is kept out of the time; the reset has to come before the
        // timer resumes.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDiagram)->Unit(benchmark::kMillisecond)->Iterations(3);

// The diagram is read once, outside the loop, so only writing is timed.
void BM_SaveDiagram(benchmark::State& state) {
    TFixture fx(10, 500);
    std::unique_ptr<TPageControl, TComponentDeleter> root(new TPageControl);
    DiagramFile::Read(fx.path, root.get(), nullptr);
    const QString out = fx.dir.filePath("saved.txt");
    for (auto _ : state) DiagramFile::Write(root.get(), out);
}
BENCHMARK(BM_SaveDiagram)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 clicks on a diagram of 1,000 elements (500 switches each feeding a NOT).
void BM_RunClicks(benchmark::State& state) {
    TFixture fx(1, 500);
    QString script;
    // The index wraps at 500, so each switch of sheet 0 is clicked 200 times, in rounds.
    for (int i = 0; i < 100000; ++i) script += "click In0_" + QString::number(i % 500) + "\n";
    // The trailing newline leaves an empty last entry, so the runner gets 100,001 lines.
    const QStringList lines = script.split('\n');
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        // A new runner loads the diagram in every iteration, so the time includes the load as well
        // as the clicks. The streams are declared first and so outlive the runner.
        TScriptRunner runner(o, e);
        if (!runner.Load(fx.path)) state.SkipWithError("diagram not loaded");
        runner.Run(lines);
    }
}
BENCHMARK(BM_RunClicks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
