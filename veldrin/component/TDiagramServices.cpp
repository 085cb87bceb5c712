/*
 * Keeps one stack of installed service sets for the whole program and answers each request from
 * the newest. A scope owns its set and pushes only its address, and the functions look at the top
 * of the stack again on every call. A required service is tested before it is called, so an empty
 * one ends in EServiceMissing with its name.
 */
#include "TDiagramServices.h"

#include <algorithm>
#include <vector>

namespace {
// The installed sets, oldest first.
std::vector<const TDiagramServices*>& Installed() {
    static std::vector<const TDiagramServices*> installed;
    return installed;
}

[[noreturn]] void Missing(const char* name) {
    throw EServiceMissing(FormatMessage(
        "Diagram service missing: %s (no window or runner installed its services)", {name}));
}
} // namespace

const TDiagramServices& DiagramServices() {
    static const TDiagramServices none;
    return Installed().empty() ? none : *Installed().back();
}

TgcMultiPolyline* ServiceCurrentMultiPolyline() {
    const auto& service = DiagramServices().CurrentMultiPolyline;
    if (!service) Missing("CurrentMultiPolyline");
    return service();
}

QString ServiceNextComponentName(const QString& base) {
    const auto& service = DiagramServices().NextComponentName;
    if (!service) Missing("NextComponentName");
    return service(base);
}

int ServiceEditPriority(TComponent* component, int priority) {
    const auto& service = DiagramServices().EditPriority;
    if (!service) Missing("EditPriority");
    return service(component, priority);
}

TDiagramServicesScope::TDiagramServicesScope(TDiagramServices services)
    : services_(std::move(services)) {
    Installed().push_back(&services_);
}

TDiagramServicesScope::~TDiagramServicesScope() {
    auto& installed = Installed();
    // Removes this scope's own address wherever it stands in the stack, so scopes need not end
    // newest first.
    installed.erase(std::remove(installed.begin(), installed.end(), &services_), installed.end());
}
