#pragma once

#include "TLanguageModule.h"

#include <QLocale>
#include <QString>
#include <memory>

// The locale numbers of the three languages Scrivet offers.
inline constexpr int kLocaleEnglish = 1033;
inline constexpr int kLocaleFrench = 1036;
inline constexpr int kLocaleGerman = 1031;

// The locale number of a locale's language (English, French, German), or 0 for any other.
int LocaleNumber(const QLocale& locale);
// The abbreviated language name of a locale number ("ENU", "FRA", "DEU"), or empty text.
QString LanguageAbbreviation(int locale);

// The module file of the program file programFile for this extension: the program's path with
// its extension replaced, or with "." and the extension appended when the file name has none (a
// dot in a folder name never counts).
QString LanguageModulePath(const QString& programFile, const QString& extension);

// Finds the module of the language beside the program file (the three-letter abbreviation first,
// then its first two letters) and reads it. Returns none, silently, when no module file exists;
// throws EError when one exists but is not a sound module.
std::shared_ptr<const TLanguageModule> FindLanguageModule(int locale, const QString& programFile);
// FindLanguageModule, and installs the module found.
std::shared_ptr<const TLanguageModule> LoadLanguageModule(int locale, const QString& programFile);

// The program's source of resources: every window created and every message text loaded comes
// from the installed module; while none is installed, from the program's own texts. Installing
// releases the module installed before.
void InstallResourceModule(std::shared_ptr<const TLanguageModule> module);
std::shared_ptr<const TLanguageModule> InstalledResourceModule();
