/*
 * Finds the language module that belongs to a locale and holds the one installed module from which
 * texts are taken. A locale number becomes an abbreviation, then a path beside the program, then a
 * loaded module; LoadLanguageModule also installs it. LoadStr looks at the installed module on
 * each call, so a newly installed one takes effect for the next text loaded.
 */
#include "LanguageModules.h"

#include "ScrivetTexts.h"

#include <QFileInfo>

namespace {

// The program's module record: its current source of resources.
std::shared_ptr<const TLanguageModule>& ResourceSource() {
    // Created on first use and null until a module is installed, so LoadStr works before that too.
    static std::shared_ptr<const TLanguageModule> module;
    return module;
}

} // namespace

int LocaleNumber(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::English:
        return kLocaleEnglish;
    case QLocale::French:
        return kLocaleFrench;
    case QLocale::German:
        return kLocaleGerman;
    default:
        return 0;
    }
}

QString LanguageAbbreviation(int locale) {
    switch (locale) {
    case kLocaleEnglish:
        return "ENU";
    case kLocaleFrench:
        return "FRA";
    case kLocaleGerman:
        return "DEU";
    default:
        return {};
    }
}

QString LanguageModulePath(const QString& programFile, const QString& extension) {
    const qsizetype slash = programFile.lastIndexOf('/');
    const qsizetype dot = programFile.lastIndexOf('.');
    // "/opt/scrivet.bin" with "DEU" gives "/opt/scrivet.DEU". In "/opt/v1.0/scrivet" the last dot
    // lies before the last slash, so ".DEU" is appended. With neither dot nor slash both are -1,
    // and it is appended as well.
    if (dot > slash) return programFile.left(dot + 1) + extension;
    return programFile + '.' + extension;
}

std::shared_ptr<const TLanguageModule> FindLanguageModule(int locale, const QString& programFile) {
    const QString abbreviation = LanguageAbbreviation(locale);
    if (abbreviation.isEmpty() || programFile.isEmpty()) return nullptr;
    // For German this tries DEU, then DE. The first file that exists decides: if loading it
    // throws, the second is not tried.
    for (const QString& extension : {abbreviation, abbreviation.left(2)}) {
        const QString path = LanguageModulePath(programFile, extension);
        if (QFileInfo(path).isFile()) return TLanguageModule::Load(path);
    }
    return nullptr;
}

std::shared_ptr<const TLanguageModule> LoadLanguageModule(int locale, const QString& programFile) {
    auto module = FindLanguageModule(locale, programFile);
    // When no module is found, the one installed before stays in place.
    if (module) InstallResourceModule(module);
    return module;
}

void InstallResourceModule(std::shared_ptr<const TLanguageModule> module) {
    // Holders of a pointer from InstalledResourceModule keep their share, so replacing the module
    // does not free it under them.
    ResourceSource() = std::move(module);
}

std::shared_ptr<const TLanguageModule> InstalledResourceModule() {
    return ResourceSource();
}

QString LoadStr(const TMessage& message) {
    if (const auto& module = ResourceSource())
        if (auto text = module->Message(message.Name)) return *std::move(text);
    // Reached with no module installed or when the module has no text of this name.
    return QString::fromUtf8(message.Text);
}
