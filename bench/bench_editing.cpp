// Undo and redo on a diagram of 10,000 elements and 10,000 lines (target 50 ms a step), and copy
// and paste of 1,000 elements with their lines (target 0.5 s).
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
//   cmake --build build-rel --target bench_editing
//   build-rel/bin/bench_editing
//
// The window is shown on Qt's offscreen platform. An edit is made and recorded (the window's
// look after it) outside the timing; what is timed is the undo and the redo of that one step
// (the pair, through the window's history), and, separately, the look the window takes after
// each click and key, which every edit pays, beside the digest that look replaced.
#include "BenchWindow.h"
#include "DiagramChanges.h"
#include "DiagramClasses.h"
#include "DiagramGenerator.h"
#include "SheetSelection.h"
#include "TDiagramHistory.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPrompterScope.h"
#include "TScriptedPrompter.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using BenchWindow::Settle;
using BenchWindow::SheetFile;

struct TWindow : BenchWindow::TWindow {
    TWindow() {
        form->OpenFile(SheetFile());
        Settle();
    }
    TLogicElement* Element(int index) const {
        int seen = 0;
        for (TControl* c : form->CurrentLogicPanel->ControlList())
            if (auto* e = dynamic_cast<TLogicElement*>(c); e && seen++ == index) return e;
        return nullptr;
    }
};

// One step of each kind, undone and redone: a move, a changed property, a deletion.
void UndoRedo(benchmark::State& state, const std::function<void(TLogicElement*)>& edit) {
    TWindow w;
    TLogicElement* element = w.Element(5000);
    QUndoStack* stack = w.form->History()->Stack();
    const int before = stack->count();
    edit(element);
    w.form->CheckModified();
    const int steps = stack->count();
    if (steps != before + 1) state.SkipWithError("the edit made no step");
    for (auto _ : state) {
        stack->undo();
        stack->redo();
    }
    if (stack->count() != steps) state.SkipWithError("the edit was not one step");
    stack->undo(); // the next benchmark starts from the same diagram
    w.form->CheckModified();
    Settle();
    state.counters["objects"] = double(w.form->History()->ObjectCount());
}

void BM_UndoRedoMove(benchmark::State& state) {
    UndoRedo(state, [](TLogicElement* e) {
        e->SetBounds(e->Left() + 10, e->Top() + 10, e->Width(), e->Height());
        e->AttachInputLines();
        e->BroadcastOutputPosition();
    });
}
BENCHMARK(BM_UndoRedoMove)->Unit(benchmark::kMillisecond);

void BM_UndoRedoHint(benchmark::State& state) {
    UndoRedo(state, [](TLogicElement* e) { e->SetHint("changed"); });
}
BENCHMARK(BM_UndoRedoHint)->Unit(benchmark::kMillisecond);

void BM_UndoRedoDelete(benchmark::State& state) {
    UndoRedo(state, [](TLogicElement* e) { e->DeleteLogicElementClick(); });
}
BENCHMARK(BM_UndoRedoDelete)->Unit(benchmark::kMillisecond);

// The look after a click that changed nothing: the whole diagram compared with the last state.
void BM_LookAfterAClick(benchmark::State& state) {
    TWindow w;
    for (auto _ : state)
        w.form->CheckModified();
}
BENCHMARK(BM_LookAfterAClick)->Unit(benchmark::kMillisecond);

// What the window computed after each click before the history: the design digest alone.
void BM_DesignDigestAlone(benchmark::State& state) {
    TWindow w;
    for (auto _ : state)
        benchmark::DoNotOptimize(DiagramChanges::DesignDigest(w.form->PageControl1));
}
BENCHMARK(BM_DesignDigestAlone)->Unit(benchmark::kMillisecond);

// Copy of 1,000 selected elements (and the lines between them), and their paste beside them.
void BM_CopyPaste1000(benchmark::State& state) {
    TWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.form->Selection()->Clear();
        int taken = 0;
        for (TControl* c : w.form->CurrentLogicPanel->ControlList())
            if (dynamic_cast<TLogicElement*>(c) && taken++ < 1000) w.form->Selection()->Select(c);
        state.ResumeTiming();
        w.form->EditCopyExecute();
        w.form->EditPasteExecute();
        state.PauseTiming();
        w.form->EditUndoExecute();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyPaste1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
