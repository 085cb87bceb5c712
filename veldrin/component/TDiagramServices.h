#pragma once

#include "EComponentError.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class TComponent;
class TPopupMenu;
class TSignalNode;
class TgcMultiPolyline;

// Design/Run mode of the diagram window: one byte, design 1, run 0.
enum TLogicMode : uint8_t { lmRun = 0, lmDesign = 1 };

// A service a diagram object asked for that nobody installed.
class EServiceMissing : public EComponentError {
public:
    using EComponentError::EComponentError;
};

// What the objects of a diagram ask of whatever runs it (the main window, the headless runner,
// a test fixture), without knowing it. The runner of a diagram fills one set and installs it with
// a TDiagramServicesScope for as long as the diagram lives:
//
//   TDiagramServices services;
//   services.CurrentMultiPolyline = [this] { return CurrentMultiPolyline.data(); };
//   services.NextComponentName = [this](const QString& base) { return NextComponentName(base); };
//   scope_.emplace(std::move(services));
//
// The required services (host, naming, priority editor) are empty until filled; asking an empty
// one throws EServiceMissing naming it. The others have the default written beside them.
struct TDiagramServices {
    // Required: the active sheet's polyline host, where elements add their output lines.
    std::function<TgcMultiPolyline*()> CurrentMultiPolyline;
    // Required: base + the diagram's next count.
    std::function<QString(const QString& base)> NextComponentName;
    // Required: asks the user for a line's output priority; returns the new one.
    std::function<int(TComponent* component, int priority)> EditPriority;

    // The window's Design/Run mode; Design without a window.
    std::function<TLogicMode()> LogicMode = [] { return lmDesign; };
    // The status bar's panels; texts go nowhere without a window.
    std::function<void(int panel, const QString& text)> SetStatusText = [](int, const QString&) {};
    std::function<QString(int panel)> StatusText = [](int) { return QString(); };
    // How a popup menu is shown and its item chosen; empty: QMenu::exec. Tests choose instead.
    std::function<QAction*(TPopupMenu* menu, const QPoint& screenPos)> PopupExec;
    // Told of every change of any node's output, in order (the runner's trace); empty: nobody.
    std::function<void(TSignalNode& node)> OutputObserver;
};

// The installed set. Without a scope, a default set in which the required services are missing.
const TDiagramServices& DiagramServices();

// The required services, or EServiceMissing ("Diagram service missing: NAME ...").
TgcMultiPolyline* ServiceCurrentMultiPolyline();
QString ServiceNextComponentName(const QString& base);
int ServiceEditPriority(TComponent* component, int priority);

// The installed set with a few services changed, for a scope that overrides them for a while:
//   TDiagramServicesScope menu(ChangedServices([](TDiagramServices& s) { s.PopupExec = ...; }));
template <class TChange> TDiagramServices ChangedServices(TChange change) {
    TDiagramServices services = DiagramServices();
    change(services);
    return services;
}

// Installs a set for the life of the scope. Scopes stack: the newest one answers, and when it
// goes the one installed before it answers again, in whatever order the scopes end (a second
// window closing leaves the first window's services in place).
class TDiagramServicesScope {
public:
    explicit TDiagramServicesScope(TDiagramServices services);
    ~TDiagramServicesScope();
    TDiagramServicesScope(const TDiagramServicesScope&) = delete;
    TDiagramServicesScope& operator=(const TDiagramServicesScope&) = delete;

    // The installed set, to change one service while the scope lives (a test's menu choice).
    TDiagramServices& Services() { return services_; }

private:
    TDiagramServices services_;
};
