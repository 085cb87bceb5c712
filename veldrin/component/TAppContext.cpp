/*
 * Keeps the installed handlers in function-local statics, which are built on first use, so
 * installing works even during static initialisation elsewhere. Each query checks its handler
 * first and falls back when it is empty.
 */
#include "TAppContext.h"

namespace {
std::function<TLogicMode()>& ModeHandler() {
    static std::function<TLogicMode()> handler;
    return handler;
}
std::function<void(int, const QString&)>& StatusSetter() {
    static std::function<void(int, const QString&)> setter;
    return setter;
}
std::function<QString(int)>& StatusGetter() {
    static std::function<QString(int)> getter;
    return getter;
}
} // namespace

namespace TAppContext {

TLogicMode LogicMode() { return ModeHandler() ? ModeHandler()() : lmDesign; }

void SetStatusText(int panel, const QString& text) {
    if (StatusSetter()) StatusSetter()(panel, text);
}

// Without a getter the text is empty.
QString StatusText(int panel) { return StatusGetter() ? StatusGetter()(panel) : QString(); }

void InstallLogicMode(std::function<TLogicMode()> handler) { ModeHandler() = std::move(handler); }

// Replaces both handlers together; passing empty functions brings back the behaviour without a
// window.
void InstallStatusText(std::function<void(int, const QString&)> setter,
                       std::function<QString(int)> getter) {
    StatusSetter() = std::move(setter);
    StatusGetter() = std::move(getter);
}

} // namespace TAppContext
