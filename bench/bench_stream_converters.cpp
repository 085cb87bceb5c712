// Both converters on a generated tree of about 20 MB of text: many small objects holding every
// kind of value. Reports text throughput (MB/s, 10^6 bytes) and the peak heap of a conversion,
// the input included, against the input's size.
//
//   stream: input read from memory through a stream, output written to a stream that keeps
//           nothing (as when converting file to file);
//   string: input and output both held in memory as strings.

#include "StreamConverters.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <istream>
#include <malloc.h>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>

// Heap accounting: every allocation of the program goes through these.
namespace {

std::atomic<size_t> gHeapInUse{0};
std::atomic<size_t> gHeapPeak{0};

void* Allocate(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    const size_t inUse = gHeapInUse += malloc_usable_size(p);
    size_t peak = gHeapPeak.load();
    while (inUse > peak && !gHeapPeak.compare_exchange_weak(peak, inUse)) {
    }
    return p;
}

void Release(void* p) {
    if (p == nullptr) return;
    gHeapInUse -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

namespace {

constexpr size_t kTargetTextSize = 20'000'000;

// Reads a block of memory in place.
class TMemoryInput : public std::streambuf {
public:
    explicit TMemoryInput(const std::string& data) {
        char* begin = const_cast<char*>(data.data());
        setg(begin, begin, begin + data.size());
    }
};

// Takes everything and keeps nothing.
class TDiscardingOutput : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

std::string Element(int index) {
    const std::string n = std::to_string(index);
    return "  object LogicInput" + n +
           ": TLogicInput\r\n"
           "    Left = " +
           std::to_string(index % 2500) +
           "\r\n"
           "    Top = " +
           std::to_string(index % 100) +
           "\r\n"
           "    Tag = " +
           std::to_string(100000 + index) +
           "\r\n"
           "    Serial = " +
           std::to_string(5000000000LL + index) +
           "\r\n"
           "    Caption = 'Pump '#39'" +
           n +
           "'#39' ready'#13#10'line two'\r\n"
           "    Hint = 'The discharge valve of pump " +
           n +
           " closes when the suction pressure falls below "
           "the set point of the low-pressure switch.'\r\n"
           "    Name2 = 'Vorw'#228'rmer " +
           n +
           "'\r\n"
           "    Wide = #26085#26412#35486\r\n"
           "    State = True\r\n"
           "    InvertOut = False\r\n"
           "    PopupMenu = LogicForm.PopupMenu1\r\n"
           "    Consumer = nil\r\n"
           "    Options = [loInvert, loLatch, loVisible]\r\n"
           "    Delay = 2.5\r\n"
           "    Scale = 0.75s\r\n"
           "    Cost = 12.3456c\r\n"
           "    Stamp = 45000.5d\r\n"
           "    Glyph.Data = "
           "{0A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F}\r\n"
           "    Lines.Strings = ('first' 'second' " +
           n +
           ")\r\n"
           "    OutputEvents = <\r\n"
           "      item\r\n"
           "        Priority = -1\r\n"
           "        Consumer = LogicLine" +
           n +
           "\r\n"
           "      end\r\n"
           "      item [1]\r\n"
           "        Priority = 2\r\n"
           "      end>\r\n"
           "    object Label" +
           n +
           ": TLabel\r\n"
           "      Caption = 'In'\r\n"
           "    end\r\n"
           "  end\r\n";
}

// The generated tree, in the converter's own text layout, and its binary form.
struct TSample {
    std::string Text;
    std::string Binary;
};

const TSample& Sample() {
    static const TSample sample = [] {
        std::string text = "object LogicForm: TLogicForm\r\n  Caption = 'Diagram'\r\n";
        for (int i = 0; text.size() < kTargetTextSize; ++i)
            text += Element(i);
        text += "end\r\n";
        TSample result;
        result.Binary = TextToBinary(text);
        result.Text = BinaryToText(result.Binary);
        return result;
    }();
    return sample;
}

// Runs one conversion per iteration and records throughput and the peak heap it needed.
template <typename TConvert>
void Measure(benchmark::State& state, const std::string& input, TConvert convert) {
    const size_t textSize = Sample().Text.size();
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = gHeapInUse.load();
        gHeapPeak = before;
        convert();
        peak = std::max(peak, gHeapPeak.load() - before);
    }
    const double peakWithInput = static_cast<double>(peak + input.size());
    state.counters["text_MB/s"] = benchmark::Counter(static_cast<double>(textSize) / 1e6,
                                                     benchmark::Counter::kIsIterationInvariantRate);
    state.counters["input_MB"] = static_cast<double>(input.size()) / 1e6;
    state.counters["peak_MB"] = peakWithInput / 1e6;
    state.counters["peak/input"] = peakWithInput / static_cast<double>(input.size());
}

// The stream form: from a block of memory to a stream that keeps nothing.
template <typename TConvert>
void MeasureStream(benchmark::State& state, const std::string& input, TConvert convert) {
    Measure(state, input, [&] {
        TMemoryInput inBuffer(input);
        TDiscardingOutput outBuffer;
        std::istream in(&inBuffer);
        std::ostream out(&outBuffer);
        convert(in, out);
    });
}

void TextToBinaryStream(benchmark::State& state) {
    MeasureStream(state, Sample().Text,
                  [](std::istream& in, std::ostream& out) { TextToBinary(in, out); });
}

void TextToBinaryString(benchmark::State& state) {
    Measure(state, Sample().Text, [] { benchmark::DoNotOptimize(TextToBinary(Sample().Text)); });
}

void BinaryToTextStream(benchmark::State& state) {
    MeasureStream(state, Sample().Binary,
                  [](std::istream& in, std::ostream& out) { BinaryToText(in, out); });
}

void BinaryToTextString(benchmark::State& state) {
    Measure(state, Sample().Binary,
            [] { benchmark::DoNotOptimize(BinaryToText(Sample().Binary)); });
}

} // namespace

BENCHMARK(TextToBinaryStream)->Unit(benchmark::kMillisecond);
BENCHMARK(TextToBinaryString)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToTextStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToTextString)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
