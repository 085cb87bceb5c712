#pragma once

#include "TStreamValue.h"

#include <string>

// A property of an object or collection item: its name path ("Font.Name") and its value.
struct TStreamProperty {
    std::string Name;
    TStreamValue Value;
};
