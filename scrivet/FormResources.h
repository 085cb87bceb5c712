#pragma once

#include <memory>
#include <string>
#include <vector>

class QWidget;
class TAsInheritedReader;
class TLanguageModule;

// The classes whose resources describe a window, from the most basic to the window's own: its
// class and its ancestors up to, not including, the platform's window classes.
std::vector<std::string> FormResourceClasses(const QWidget& window);

// Re-reads one window from the installed module's resources named after those classes (none
// installed, or no such resource: nothing changes). Checked whole before anything changes.
void ReloadFormResources(QWidget& window);

// Re-reads every open window. Every window is checked before any changes, so an error (EError)
// leaves all of them as they were.
void ReloadAllForms();

// The two halves of ReloadAllForms, for a module not installed yet: ReadAllForms checks every
// open window against the module (EError, nothing changed), ApplyForms makes the changes.
using TFormReaders = std::vector<std::unique_ptr<TAsInheritedReader>>;
TFormReaders ReadAllForms(const TLanguageModule& module);
void ApplyForms(const TFormReaders& readers);
