#pragma once

#include "TComponent.h"

#include <functional>

// The inspector window's ear on the diagram: it links with the components the window shows and
// hears, through the component links, of each one that goes away while it is still whole.
class TInspectorLink : public TComponent {
public:
    explicit TInspectorLink(std::function<void(TComponent*)> onRemoved);
    // Links with component (nothing for none); the link lasts until either goes away.
    void Watch(TComponent* component);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::function<void(TComponent*)> onRemoved_;
};
