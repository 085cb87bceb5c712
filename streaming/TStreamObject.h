#pragma once

#include "StreamTypes.h"
#include "TStreamItem.h"
#include "TStreamProperty.h"

#include <string>
#include <string_view>
#include <vector>

class TStreamHandler;

// An object of the tree both stream forms hold: flags, class name, object name, properties in
// order and child objects in order. Deep trees are taken apart and walked without recursion, so
// an object may be copied only by moving it.
class TStreamObject {
public:
    uint8_t Flags = 0;
    int64_t Position = 0; // with kFlagChildPos
    std::string ClassName;
    std::string Name;
    std::vector<TStreamProperty> Properties;
    std::vector<TStreamObject> Children;

    TStreamObject() = default;
    TStreamObject(std::string className, std::string name);
    ~TStreamObject();
    TStreamObject(TStreamObject&&) noexcept = default;
    TStreamObject& operator=(TStreamObject&&) noexcept = default;

    TObjectHeader Header() const;
    void AddProperty(std::string name, TStreamValue value);
    // The value of the property with this name path, or nullptr.
    const TStreamValue* FindProperty(std::string_view name) const;

    // Hands the whole tree to a handler as events, as a reader of either form would.
    void Accept(TStreamHandler& handler) const;
};
