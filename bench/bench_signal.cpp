// Signal deliveries per second through the element and line machinery, with every element a
// visible widget on an offscreen sheet and every line on the sheet's polyline host.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON
//   cmake --build build-bench --target bench_signal
//   QT_QPA_PLATFORM=offscreen build-bench/bin/bench_signal
//
// Rates are per CPU second (the machine is shared; the work is single-threaded).
// A delivery is one consumer call: an element handing its output to a line, or a line handing
// its output to an element input.
#include "TLogicLine.h"
#include "TLogicUnaryOp.h"
#include "TPanel.h"
#include "TgcMultiPolyline.h"

#include <QAccessible>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

class TBenchBuffer : public TLogicUnaryOp {
public:
    TBenchBuffer() { SetBounds(50, 50, 30, 20); }
    bool Evaluate(bool v) override { return Input(0).Record(v); }
};

class TBenchNot : public TLogicUnaryOp {
public:
    TBenchNot() { SetBounds(50, 50, 10, 10); }
    bool Evaluate(bool v) override { return !v; }
    bool RecordsInputs() const override { return false; }
};

// Heap in use, counting the large blocks malloc maps on their own (a window's backing store).
size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A shown sheet with its polyline host; elements are placed on it as visible child widgets.
class TBenchSheet {
public:
    TBenchSheet() {
        panel_->SetBounds(0, 0, 2500, 1900);
        host_->SetParent(panel_.get());
        host_->SetAlign(alClient);
        panel_->QWidget::show();
    }
    ~TBenchSheet() {
        // Last first, so that no unbinding runs down a chain.
        for (size_t i = elements_.size(); i-- > 0;) {
            TComponent::Free(elements_[i]);
            if (i < lines_.size()) TComponent::Free(lines_[i]);
        }
    }

    TLogicUnaryOp* Place(TLogicUnaryOp* element, int index) {
        // Straight onto the panel's widget: the panel's stacking list is not made for 100,000
        // children, and the signal path does not use it.
        element->QWidget::setParent(panel_.get());
        element->QWidget::setGeometry((index * 37) % 2450, (index * 23) % 1870, element->Width(),
                             element->Height());
        element->QWidget::show();
        elements_.push_back(element);
        return element;
    }
    TLogicLine* Line(TLogicUnaryOp* from) {
        auto* line = new TLogicLine;
        line->SetHost(host_);
        const QPoint p = from->OutputPoint();
        line->SetPoints({p, p + QPoint(20, 0)});
        line->SetLogicInputSource(from);
        lines_.push_back(line);
        return line;
    }
    size_t Count() const { return elements_.size(); }

private:
    std::unique_ptr<TPanel, TComponentDeleter> panel_{new TPanel};
    TgcMultiPolyline* host_ = new TgcMultiPolyline(nullptr);
    std::vector<TLogicUnaryOp*> elements_;
    std::vector<TLogicLine*> lines_;
};

// source -> line -> element -> line -> element ... (buffers and NOTs alternating)
struct TChain {
    explicit TChain(int length) {
        const size_t sheetCost = EmptySheetCost();
        const size_t before = HeapInUse();
        // Made as a file's reader makes them: inside a hidden widget, placed at once.
        TControl::TMadeForParent made;
        TLogicUnaryOp* prev = source = sheet.Place(new TBenchBuffer, 0);
        for (int i = 0; i < length; ++i) {
            TLogicLine* line = sheet.Line(prev);
            TLogicUnaryOp* next = i % 2 ? static_cast<TLogicUnaryOp*>(new TBenchNot)
                                        : static_cast<TLogicUnaryOp*>(new TBenchBuffer);
            sheet.Place(next, i + 1);
            next->SetLogicInputSource(line);
            prev = next;
        }
        QCoreApplication::processEvents(); // the first paint of everything
        bytesPerElement = double(HeapInUse() - before) / length;
        bytesPerElementBeyondSheet = double(HeapInUse() - before - sheetCost) / length;
    }
    // What a shown, painted sheet with nothing on it holds (mostly the window's backing store,
    // 2500 x 1900 pixels): a cost of the sheet, not of its elements.
    static size_t EmptySheetCost() {
        const size_t before = HeapInUse();
        TBenchSheet empty;
        QCoreApplication::processEvents();
        return HeapInUse() - before;
    }
    TBenchSheet sheet;
    TLogicUnaryOp* source = nullptr;
    double bytesPerElement = 0;
    double bytesPerElementBeyondSheet = 0;
};

// source -> 10,000 lines -> one element each
struct TFanOut {
    explicit TFanOut(int width) {
        TControl::TMadeForParent made;
        source = sheet.Place(new TBenchBuffer, 0);
        for (int i = 0; i < width; ++i)
            sheet.Place(new TBenchBuffer, i + 1)->SetLogicInputSource(sheet.Line(source));
        QCoreApplication::processEvents();
    }
    TBenchSheet sheet;
    TLogicUnaryOp* source = nullptr;
};

void Report(benchmark::State& state, int64_t deliveriesPerToggle) {
    state.SetItemsProcessed(state.iterations() * deliveriesPerToggle);
    state.counters["deliveries/s"] = benchmark::Counter(
        double(state.iterations() * deliveriesPerToggle), benchmark::Counter::kIsRate);
}

void BM_ChainToggle(benchmark::State& state) {
    const int length = int(state.range(0));
    TChain chain(length);
    for (auto _ : state) chain.source->SetLogicState(!chain.source->LogicState());
    Report(state, 2 * int64_t(length));
    state.counters["bytes/element+line"] = chain.bytesPerElement;
    state.counters["beyond the sheet"] = chain.bytesPerElementBeyondSheet;
    state.counters["accessibility"] = QAccessible::isActive() ? 1 : 0;
}
BENCHMARK(BM_ChainToggle)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same toggle, then the event loop paints what changed: one paint per visible element. Qt
// paints overlapping siblings of one parent with a recursion whose cost grows with the square of
// their number, so this runs on a shorter chain.
void BM_ChainToggleAndPaint(benchmark::State& state) {
    const int length = int(state.range(0));
    TChain chain(length);
    for (auto _ : state) {
        chain.source->SetLogicState(!chain.source->LogicState());
        QCoreApplication::processEvents();
    }
    Report(state, 2 * int64_t(length));
}
BENCHMARK(BM_ChainToggleAndPaint)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FanOutToggle(benchmark::State& state) {
    const int width = int(state.range(0));
    TFanOut fan(width);
    for (auto _ : state) fan.source->SetLogicState(!fan.source->LogicState());
    Report(state, 2 * int64_t(width));
}
BENCHMARK(BM_FanOutToggle)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
