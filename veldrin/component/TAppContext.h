#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// Design/Run mode of the diagram window: one byte, design 1, run 0.
enum TLogicMode : uint8_t { lmRun = 0, lmDesign = 1 };

// What diagram objects may ask of the main window without knowing it: the mode it is in and the
// status bar. The window installs the handlers; without a window the mode is Design and status
// texts go nowhere.
namespace TAppContext {
TLogicMode LogicMode();
void SetStatusText(int panel, const QString& text);
QString StatusText(int panel);

void InstallLogicMode(std::function<TLogicMode()> handler);
void InstallStatusText(std::function<void(int, const QString&)> setter,
                       std::function<QString(int)> getter);
} // namespace TAppContext
