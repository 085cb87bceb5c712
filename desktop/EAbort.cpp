/*
 * Stops the running command by throwing EAbort, so Abort() never returns.
 */
#include "EAbort.h"

EAbort::EAbort() : EError("Operation aborted") {}

void Abort() {
    throw EAbort();
}
