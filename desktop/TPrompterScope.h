/*
 * Swaps the current prompter in the constructor and puts the former one back in the destructor, so
 * nested scopes unwind correctly.
 */
#pragma once

#include "TPrompter.h"

// Installs a prompter for its own lifetime.
class TPrompterScope {
public:
    explicit TPrompterScope(TPrompter& prompter) : previous_(SetPrompter(&prompter)) {}
    ~TPrompterScope() { SetPrompter(previous_); }
    TPrompterScope(const TPrompterScope&) = delete;
    TPrompterScope& operator=(const TPrompterScope&) = delete;

private:
    TPrompter* previous_;
};
