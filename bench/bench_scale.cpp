// Cost that must grow in step with the diagram: load, run and free of generated chains through
// veldrin-run's runner, and propagation through a chain of 10,000 NOT elements with their lines.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
//   cmake --build build-rel --target bench_scale
//   build-rel/bin/bench_scale
//
// A delivery is one consumer call: an element handing its output to a line, or a line handing
// its output to an element input. A click on the chain's switch is 2 x elements - 1 of them.
#include "DiagramClasses.h"
#include "DiagramGenerator.h"
#include "TScriptRunner.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

struct TDiagram {
    QString path;
    QByteArray last;
};

// One file per size, written once.
const TDiagram& Diagram(int elements) {
    static QTemporaryDir dir;
    static std::map<int, TDiagram> made;
    auto it = made.find(elements);
    if (it != made.end()) return it->second;
    RegisterDiagramClasses();
    // 10,000 elements at most on one sheet: 100,000 is 10 sheets, as a plant's diagram is.
    const int sheets = elements > 10000 ? elements / 10000 : 1;
    TDiagram d;
    d.path = dir.filePath(QString("chain%1.txt").arg(elements));
    QFile f(d.path);
    f.open(QIODevice::WriteOnly);
    f.write(DiagramGenerator::Chain(sheets, elements / sheets, &d.last));
    return made.emplace(elements, d).first->second;
}

// The whole of a veldrin-run: load, one click through the first chain, check its end, free.
void BM_LoadClickFree(benchmark::State& state) {
    const int elements = int(state.range(0));
    const TDiagram& d = Diagram(elements);
    const int chain = elements > 10000 ? 10000 : elements;
    const QStringList script{"click LogicInput1",
                             "expect " + QString(d.last) + (chain % 2 ? " 1" : " 0")};
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        {
            TScriptRunner runner(o, e);
            if (!runner.Load(d.path)) state.SkipWithError("diagram not loaded");
            runner.Run(script);
            if (runner.Failed() != 0) state.SkipWithError("the chain's end is wrong");
        }
    }
    state.SetComplexityN(elements);
    state.counters["elements_per_s"] =
        benchmark::Counter(double(elements), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadClickFree)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Iterations(2)
    ->Complexity(benchmark::oN);

// 1,000 clicks through the chain of 10,000 elements with its lines, load excluded.
void BM_ChainClicks(benchmark::State& state) {
    const int elements = 10000;
    const TDiagram& d = Diagram(elements);
    QString out, err;
    QTextStream o(&out), e(&err);
    TScriptRunner runner(o, e);
    if (!runner.Load(d.path)) state.SkipWithError("diagram not loaded");
    const QStringList clicks(1000, "click LogicInput1");
    for (auto _ : state) runner.Run(clicks);
    const double deliveries = 1000.0 * (2 * elements - 1);
    state.counters["deliveries_per_s"] =
        benchmark::Counter(deliveries, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ChainClicks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
