/*
 * Collects the resources that describe a window by walking its class chain, and feeds them to a
 * reader that first gathers changes and later makes them. ReloadFormResources does both steps for
 * one window. ReloadAllForms goes through ReadAllForms and ApplyForms, so that reading has
 * finished for the last window before the first one changes.
 */
#include "FormResources.h"

#include "LanguageModules.h"
#include "TAsInheritedReader.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {

// Qt's own classes (QMainWindow, QDialog, QWidget ...) stand where the platform's plain window
// classes stand: no resource describes them.
bool IsPlatformClass(const QMetaObject* meta) {
    // The first name that begins with Q ends the walk, so a window class of the program must not
    // start with that letter.
    return meta->className()[0] == 'Q';
}

// Resources are read from base to derived class and their changes run in that order, so where two
// set the same property the derived class wins. A class without a resource is passed over.
void ReadFormResources(TAsInheritedReader& reader, const QWidget& window,
                       const TLanguageModule& module) {
    for (const std::string& className : FormResourceClasses(window))
        if (const TStreamObject* description = module.Resource(className))
            reader.Read(*description);
}

} // namespace

std::vector<std::string> FormResourceClasses(const QWidget& window) {
    std::vector<std::string> classes;
    for (const QMetaObject* meta = window.metaObject(); meta && !IsPlatformClass(meta);
         meta = meta->superClass())
        classes.emplace_back(meta->className());
    // superClass() leads from the window's own class upwards; callers need the opposite order.
    std::reverse(classes.begin(), classes.end());
    return classes;
}

void ReloadFormResources(QWidget& window) {
    // This shared pointer keeps the module alive while its descriptions are read.
    const auto module = InstalledResourceModule();
    if (!module) return;
    TAsInheritedReader reader(window);
    ReadFormResources(reader, window, *module);
    reader.Apply();
}

TFormReaders ReadAllForms(const TLanguageModule& module) {
    TFormReaders readers;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Top-level widgets of plain Qt classes have no classes to look up and get no reader.
        if (FormResourceClasses(*window).empty()) continue;
        readers.push_back(std::make_unique<TAsInheritedReader>(*window));
        ReadFormResources(*readers.back(), *window, module);
    }
    return readers;
}

void ApplyForms(const TFormReaders& readers) {
    for (const auto& reader : readers)
        reader->Apply();
}

void ReloadAllForms() {
    const auto module = InstalledResourceModule();
    if (!module) return;
    TFormReaders readers = ReadAllForms(*module);
    ApplyForms(readers);
}
