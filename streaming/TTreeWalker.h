#pragma once

#include "TStreamHandler.h"
#include "TStreamObject.h"

#include <vector>

// Replays an object tree as handler events, with a stack of its own instead of recursion.
class TTreeWalker {
public:
    explicit TTreeWalker(TStreamHandler& handler) : handler_(handler) {}

    void Walk(const TStreamObject& root);

private:
    enum class TFrameKind { Object, List, Collection, Item };
    struct TFrame {
        TFrameKind Kind;
        const void* Node;
        size_t Next = 0;      // the next property, value or item
        size_t NextChild = 0; // objects: the next child, once the properties are done
    };

    void BeginObject(const TStreamObject& object);
    // Replays the frame's next property, if there is one left; a list or collection value
    // leaves a frame of its own to continue with.
    bool NextProperty(TFrame& frame, const std::vector<TStreamProperty>& properties);
    void Value(const TStreamValue& value);

    TStreamHandler& handler_;
    std::vector<TFrame> frames_;
};
