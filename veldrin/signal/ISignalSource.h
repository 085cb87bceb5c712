#pragma once

#include "TOutputEvent.h"

class ISignalConsumer;
class TSignalInput;

// Anything whose output feeds consumers: an element, a logic line, a sending connector. Lines and
// elements bind to each other through this and TSignalInput, never through each other's headers.
class ISignalSource {
public:
    virtual ~ISignalSource() = default;

    // What the consumers receive: the state XOR InvertOut.
    virtual bool Output() const = 0;
    virtual int ConsumerCount() const = 0;
    // Appends a consumer and re-sends the current output to every consumer. positionHandler may
    // be empty; sources that have no output point ignore it.
    virtual void AddConsumer(ISignalConsumer* consumer, TSignalInput* stateHandler,
                             TPositionHandler positionHandler = {}) = 0;
    // Deletes, last to first, every item of the consumer (only those calling stateHandler when
    // one is given). Nothing is called.
    virtual void RemoveConsumer(const ISignalConsumer* consumer,
                                const TSignalInput* stateHandler = nullptr) = 0;
    // The consumer has stored a new priority: re-order the consumers by it.
    virtual void SetConsumerPriority(const ISignalConsumer* consumer, int priority) = 0;
};
