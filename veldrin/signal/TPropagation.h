#pragma once

#include <cstddef>

class TSignalNode;
class TSignalInput;

// Runs the depth-first delivery of the state setter and the input handler on an explicit stack
// of frames instead of the machine stack. Each frame is a source walking its consumers; a
// consumer that changes state pushes its own frame, and only when that frame is done does its
// source call its next consumer: the order of the recursive rules, at any chain length.
class TPropagation {
public:
    // The state setter's walk, once the new state was stored (BeginUpdate returned true).
    static void Walk(TSignalNode& node);
    // The input handler, entered from outside any walk (binding, inversion, a test).
    static void Deliver(TSignalInput& input, bool value, bool force);

private:
    static bool Enter(TSignalInput& input, bool value, bool force);
    static void Run(std::size_t base);
};
