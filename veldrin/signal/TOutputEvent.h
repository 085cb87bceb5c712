#pragma once

#include <functional>

class ISignalConsumer;
class TSignalInput;

constexpr int kNoPriority = -1;

// Called with a source's output point: (pointIndex, x, y) in the coordinates of its sheet panel.
using TPositionHandler = std::function<void(int pointIndex, int x, int y)>;

// One consumer of a source's output. Created by TOutputEvents on request and destroyed with it;
// the consumer is never owned.
struct TOutputEvent {
    ISignalConsumer* Consumer = nullptr;  // identifies the item (removal, priority changes)
    TSignalInput* StateHandler = nullptr; // the input that receives the output
    TPositionHandler PositionHandler;     // may be empty
    int Priority = kNoPriority;           // firing rank; -1 = none
};

// Every family names its items; they are one and the same.
using TuoOutputEvent = TOutputEvent;
using TboOutputEvent = TOutputEvent;
using TmoOutputEvent = TOutputEvent;
using TlcOutputEvent = TOutputEvent;
using TmpOutputEvent = TOutputEvent; // a line's items never carry a PositionHandler
