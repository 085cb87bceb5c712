#pragma once

#include <cstddef>
#include <functional>

// The character attributes of RTF text as its control words state them: font number, size in
// half-points, styles and colour-table indices (0 is the automatic colour).
struct TRtfCharState {
    enum TVertical : unsigned char { kBaseline, kSuperscript, kSubscript };

    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    TVertical vertical = kBaseline;
    int foreground = 0;
    int background = 0;

    bool operator==(const TRtfCharState&) const = default;

    size_t Hash() const {
        size_t h = std::hash<int>()(font);
        for (int v : {halfPoints, foreground, background,
                      int(bold) | int(italic) << 1 | int(underline) << 2 | int(strike) << 3 |
                          int(vertical) << 4})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

struct TRtfCharStateHash {
    size_t operator()(const TRtfCharState& state) const { return state.Hash(); }
};
