#pragma once

// Anything a signal source calls: an element input's owner, a logic line, a receiving connector.
// The source knows its consumers only through this: their identity, and the priority by which it
// orders them (lines and receiving connectors have one; elements answer -1 and ignore writes).
class ISignalConsumer {
public:
    virtual ~ISignalConsumer() = default;
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
};
