// A language module of Scrivet on arbitrary input, read the whole way a module beside the
// program is: the file checked as a sequence of resources, then every open window (the main
// window and an About box, both shown) checked against its descriptions and, when they fit,
// re-read from them, with the module installed as the source of the window's messages. A module
// that does not fit must say why with an error; it must never crash or leave the windows so they
// cannot be read again.

#include "FormResources.h"
#include "LanguageModules.h"
#include "ScrivetTexts.h"
#include "TAboutBox.h"
#include "TAsInheritedReader.h"
#include "TLanguageModule.h"
#include "TMainForm.h"

#include "EError.h"

#include <QApplication>
#include <cstdint>
#include <string_view>

namespace {

TMainForm* form = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QApplication app(qtArgc, qtArgv);
    // No module lies beside the fuzzer, so the window starts with its own texts.
    form = new TMainForm(nullptr, "/nonexistent/scrivet", QLocale::c());
    form->show();
    (new TAboutBox(form))->show();
    QApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto module = TLanguageModule::Parse(bytes, "scrivet.FRA");
        TFormReaders readers = ReadAllForms(*module);
        InstallResourceModule(module);
        ApplyForms(readers);
        // The messages of the module in use, as a switch shows them.
        form->ShowDocumentName(LoadStr(ScrivetTexts::kUntitled));
        form->RichEditChange();
        form->SelectionChange();
        form->BuildRuler();
        QApplication::processEvents();
    } catch (const EError&) {
    }
    InstallResourceModule(nullptr);
    return 0;
}
