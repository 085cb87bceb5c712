// The object inspector on a large diagram: opening the window with its objects list filled, and
// one auto-refresh tick of the grid.
#include "DiagramClasses.h"
#include "DiagramGenerator.h"
#include "TLogicForm.h"
#include "TLogicOIForm.h"
#include "TPageControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The diagram window holding 10 sheets of 10,000 elements and 10,000 lines in all.
struct TBigDiagram {
    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
    TBigDiagram() {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
        form->FileName = dir.filePath("big.txt");
        QFile f(form->FileName);
        if (!f.open(QIODevice::WriteOnly) || !f.write(DiagramGenerator::Pairs(10, 500))) std::abort();
        f.close();
        form->ReadDiagram();
        QApplication::processEvents();
    }
    std::unique_ptr<TLogicOIForm> Inspector() const {
        TLogicForm* f = form.get();
        return std::make_unique<TLogicOIForm>(
            [f] { return static_cast<TComponent*>(f->PageControl1); });
    }
};

TBigDiagram& Diagram() {
    static TBigDiagram diagram;
    return diagram;
}

// What the user waits for after Ignore: the window made and shown, its objects list filled,
// sorted and the root's properties in the grid.
void BM_OpenInspector(benchmark::State& state) {
    TBigDiagram& d = Diagram();
    int entries = 0;
    for (auto _ : state) {
        auto oi = d.Inspector();
        oi->show();
        QApplication::processEvents();
        entries = oi->ObjectsList()->count();
        state.PauseTiming();
        oi.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_OpenInspector)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One tick of the refresh timer, on an element and on the root.
void BM_AutoRefreshTick(benchmark::State& state) {
    TBigDiagram& d = Diagram();
    auto oi = d.Inspector();
    oi->show();
    QApplication::processEvents();
    if (state.range(0) == 1 && !oi->SelectObject("In5_250 :TLogicInput")) std::abort();
    oi->pmAutoRefreshClick();
    oi->RefreshTimer()->stop(); // ticks are run here, one at a time
    for (auto _ : state) {
        oi->AutoRefreshTimerTimer();
        QApplication::processEvents(); // the grid repaints what changed
    }
}
BENCHMARK(BM_AutoRefreshTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
