#pragma once

#include "TStreamProperty.h"

#include <cstdint>
#include <optional>
#include <vector>

// An item of a collection value: an optional index and its properties.
struct TStreamItem {
    std::optional<int64_t> Index;
    std::vector<TStreamProperty> Properties;
};
