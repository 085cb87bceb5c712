/*
 * Hands each removal notice that reaches the link to the callback, after the base class has done
 * its own work.
 */
#include "TInspectorLink.h"

TInspectorLink::TInspectorLink(std::function<void(TComponent*)> onRemoved)
    : onRemoved_(std::move(onRemoved)) {}

void TInspectorLink::Watch(TComponent* component) {
    if (component) FreeNotification(component);
}

void TInspectorLink::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && onRemoved_) onRemoved_(component);
}
