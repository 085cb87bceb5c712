#pragma once

#include <QString>
#include <functional>

class TgcMultiPolyline;

// What elements ask of the main window without knowing it: the active sheet's polyline host
// and the diagram's naming counter. The window installs the handlers; without one there is no
// host (so "Add Output LogicLine" does nothing) and names are left as they are.
namespace TElementContext {
TgcMultiPolyline* CurrentMultiPolyline();
// base + the next count, or empty text when no window answers.
QString NextComponentName(const QString& base);

void InstallCurrentMultiPolyline(std::function<TgcMultiPolyline*()> handler);
void InstallNextComponentName(std::function<QString(const QString&)> handler);
} // namespace TElementContext
