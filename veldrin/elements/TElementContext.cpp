/*
 * Keeps two replaceable callbacks through which elements reach their host. Installing a handler
 * replaces the one before it, and a query calls the current handler or, with none set, returns
 * null or empty text.
 */
#include "TElementContext.h"

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation elsewhere.
std::function<TgcMultiPolyline*()>& HostHandler() {
    static std::function<TgcMultiPolyline*()> handler;
    return handler;
}
std::function<QString(const QString&)>& NameHandler() {
    static std::function<QString(const QString&)> handler;
    return handler;
}
} // namespace

namespace TElementContext {
TgcMultiPolyline* CurrentMultiPolyline() {
    return HostHandler() ? HostHandler()() : nullptr;
}

QString NextComponentName(const QString& base) {
    return NameHandler() ? NameHandler()(base) : QString();
}

void InstallCurrentMultiPolyline(std::function<TgcMultiPolyline*()> handler) {
    HostHandler() = std::move(handler);
}

void InstallNextComponentName(std::function<QString(const QString&)> handler) {
    NameHandler() = std::move(handler);
}
} // namespace TElementContext
