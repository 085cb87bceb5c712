// Scrivet's language switch: what choosing a language costs, from finding and reading the module
// beside the program to the window re-read and repainted (target: within 50 ms), and its parts.
//
// Run from a Release build under a display (Xvfb) or QT_QPA_PLATFORM=offscreen:
//   bench_scrivet_language [--benchmark_filter=...]

#include "FormResources.h"
#include "LanguageModules.h"
#include "TAsInheritedReader.h"
#include "TLanguageModule.h"
#include "TMainForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include <memory>

namespace {

// The program file beside which the build puts the modules.
const QString kProgramFile = QStringLiteral(SCRIVET_MODULE_DIR "/scrivet");

std::unique_ptr<TMainForm> ShownForm() {
    InstallResourceModule(nullptr);
    auto form = std::make_unique<TMainForm>(nullptr, kProgramFile, QLocale::c());
    form->resize(800, 600);
    form->show();
    form->Editor->setPlainText(QString("Some text in the window.\n").repeated(200));
    QApplication::processEvents();
    return form;
}

// The whole switch as a click runs it, alternating French and German so each one changes every
// caption; then the window repainted.
void BM_SwitchLanguage(benchmark::State& state) {
    auto form = ShownForm();
    bool french = false;
    for (auto _ : state) {
        french = !french;
        form->SwitchLanguage(french ? form->LanguageFrench : form->LanguageGerman);
        QApplication::processEvents();
    }
    if (!form->LanguageFrench->isChecked() && !form->LanguageGerman->isChecked())
        state.SkipWithError("no module was found beside the program");
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

// Reading and checking a module file alone.
void BM_ReadModule(benchmark::State& state) {
    const QString path = LanguageModulePath(kProgramFile, "FRA");
    for (auto _ : state)
        benchmark::DoNotOptimize(TLanguageModule::Load(path));
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_ReadModule)->Unit(benchmark::kMicrosecond);

// Re-reading the open window from a module already read, without repainting.
void BM_ReloadAllForms(benchmark::State& state) {
    auto form = ShownForm();
    const auto french = TLanguageModule::Load(LanguageModulePath(kProgramFile, "FRA"));
    const auto german = TLanguageModule::Load(LanguageModulePath(kProgramFile, "DEU"));
    bool toFrench = false;
    for (auto _ : state) {
        toFrench = !toFrench;
        TFormReaders readers = ReadAllForms(toFrench ? *french : *german);
        ApplyForms(readers);
    }
    InstallResourceModule(nullptr);
}
BENCHMARK(BM_ReloadAllForms)->Unit(benchmark::kMicrosecond);

} // namespace
