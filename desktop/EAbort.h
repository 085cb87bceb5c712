#pragma once

#include "EError.h"

// The silent error: it stops the running command, and the command runner shows no box for it.
class EAbort : public EError {
public:
    EAbort();
};

[[noreturn]] void Abort();
