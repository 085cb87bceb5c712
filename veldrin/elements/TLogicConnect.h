#pragma once

#include "TSingleInputElement.h"

// The connectors (sending and receiving): one input, LogicInputSource, which is the line
// feeding a sending connector or the sending connector a receiving one is bound to.
class TLogicConnect : public TSingleInputElement {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicConnect)
public:
    explicit TLogicConnect(TComponent* owner = nullptr);
};
