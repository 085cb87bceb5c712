// The main window with one sheet of 10,000 elements and 10,000 lines: open, a repaint of the
// whole window, a scroll step with its paint, a click through the chain with its paint, a zoom
// step with its paint, New and close. Targets: open 2 s, a frame 50 ms (a zoom step too),
// New 0.5 s, close 0.5 s.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
//   cmake --build build-rel --target bench_window
//   build-rel/bin/bench_window
//
// Runs on Qt's offscreen platform, which paints into memory as a window system's backing store
// would; the window is 1024 x 768.
#include "BenchWindow.h"
#include "DiagramClasses.h"
#include "DiagramGenerator.h"
#include "SheetZoom.h"
#include "TControlScrollBar.h"
#include "TLogicForm.h"
#include "TLogicInput.h"
#include "TPageControl.h"
#include "TPrompterScope.h"
#include "TScriptedPrompter.h"
#include "TScrollBox.h"
#include "TTabSheet.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using BenchWindow::Settle;
using BenchWindow::SheetFile;

struct TWindow : BenchWindow::TWindow {
    void Open() {
        form->OpenFile(SheetFile());
        Settle();
    }
    void New() {
        prompter.ExpectMessage(mbNo);
        form->FileNewExecute();
        Settle();
    }
};

void BM_WindowOpen(benchmark::State& state) {
    SheetFile();
    TWindow w;
    for (auto _ : state) {
        w.Open();
        state.PauseTiming();
        w.New();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WindowRepaint(benchmark::State& state) {
    TWindow w;
    w.Open();
    for (auto _ : state) w.form->repaint();
}
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);

// One step of the scroll bar (a tenth of the page) and the paint it causes.
void BM_WindowScroll(benchmark::State& state) {
    TWindow w;
    w.Open();
    TControlScrollBar* bar = w.form->CurrentScrollBox->VertScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->SetPosition((++step % 40) * 50);
        Settle();
    }
}
BENCHMARK(BM_WindowScroll)->Unit(benchmark::kMillisecond);

// A click on the chain's switch: 19,999 deliveries, then the paint of what changed on screen.
void BM_WindowClickChain(benchmark::State& state) {
    TWindow w;
    w.Open();
    auto* input = dynamic_cast<TLogicInput*>(w.form->PageControl1->FindComponent("LogicInput1"));
    if (!input) state.SkipWithError("no switch");
    bool on = false;
    for (auto _ : state) {
        input->SetLogicState(on = !on);
        Settle();
    }
}
BENCHMARK(BM_WindowClickChain)->Unit(benchmark::kMillisecond);

// One zoom step (100 % to 125 % and back, kept at the middle of the view): every element's
// widget takes its bounds at the new scale, then the paint of the view. Arg 0 leaves the paint
// out of the timing: the widgets taking their new places only.
void BM_WindowZoomStep(benchmark::State& state) {
    const bool timePaint = state.range(0) != 0;
    TWindow w;
    w.Open();
    bool in = false;
    for (auto _ : state) {
        if ((in = !in))
            w.form->Zoom()->ZoomIn();
        else
            w.form->Zoom()->ZoomOut();
        if (!timePaint) state.PauseTiming();
        Settle();
        if (!timePaint) state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowZoomStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A repaint of the whole window at 25 %, where the view holds sixteen times the elements.
void BM_WindowRepaintAt25Percent(benchmark::State& state) {
    TWindow w;
    w.Open();
    w.form->Zoom()->SetZoom(0.25, QPoint());
    Settle();
    for (auto _ : state) w.form->repaint();
}
BENCHMARK(BM_WindowRepaintAt25Percent)->Unit(benchmark::kMillisecond);

void BM_WindowNew(benchmark::State& state) {
    TWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.Open();
        state.ResumeTiming();
        w.New();
    }
}
BENCHMARK(BM_WindowNew)->Unit(benchmark::kMillisecond)->Iterations(3);

// Closing with the diagram as opened (arg 0), or changed since (arg 1): a changed diagram is
// kept for Recover as the window goes, its text written to a file first.
void BM_WindowClose(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<TWindow>();
        w->Open();
        if (state.range(0)) {
            w->form->PageControl1->ActivePage()->SetCaption("Changed");
            w->form->CheckModified();
            if (!w->form->Modified()) state.SkipWithError("the change was not seen");
        }
        state.ResumeTiming();
        w->form->close();
        const QString kept = w->form->RecoveryPath();
        w.reset();
        QApplication::processEvents();
        state.PauseTiming();
        if (state.range(0) && !QFile::remove(kept)) state.SkipWithError("nothing was kept");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowClose)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
