// The main() of the benchmarks that need a QApplication. Without a display they draw into
// memory (the offscreen platform); under X, or with QT_QPA_PLATFORM set, Qt's choice stands, so
// start-up and painting can be measured on a real (or virtual) screen.
#include "WidgetPainting.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

int main(int argc, char** argv) {
    // Qt paints overlapping sibling widgets recursively, one frame (about 300 bytes) per sibling
    // in the dirty area: 100,000 visible elements on one panel need more than the usual 8 MB.
    // The main thread's stack grows up to the limit in force when it grows, so raising it here
    // is enough; 120 MB stays within the gap the kernel keeps below the stack.
    constexpr rlim_t kStackBytes = 120u << 20;
    rlimit stack{};
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY &&
        stack.rlim_cur < kStackBytes) {
        stack.rlim_cur = std::min<rlim_t>(kStackBytes, stack.rlim_max);
        setrlimit(RLIMIT_STACK, &stack);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    WidgetPainting::PrepareBeforeApplication(); // the programs paint so
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
