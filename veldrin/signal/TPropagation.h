#pragma once

#include "TSignalCells.h"

#include <cstddef>

class TSignalNode;
class TSignalInput;

// Runs the depth-first delivery of the state setter and the input handler on an explicit stack
// of frames instead of the machine stack. Each frame is a source walking its consumers; a
// consumer that changes state pushes its own frame, and only when that frame is done does its
// source call its next consumer: the order of the recursive rules, at any chain length.
//
// The walk reads and writes the nodes' cells (TSignalCells.h); it calls into a node only for
// what the cell cannot do: its own evaluation, its look when that cannot wait, a guard trip.
class TPropagation {
public:
    // The state setter's walk, once the new state was stored (BeginUpdate returned true).
    static void Walk(TSignalNode& node);
    // The input handler, entered from outside any walk (binding, inversion, a test).
    static void Deliver(TSignalInput& input, bool value, bool force);
    // The state setter up to its consumers: false when v changes nothing; otherwise the state and
    // output are stored and the output's change shown (or marked to be shown).
    static bool BeginUpdate(TNodeCell& cell, bool v);

private:
    static bool Enter(TInputCell& input, bool value, bool force);
    static void EndUpdate(TNodeCell& cell);
    static void Run(std::size_t base);
};
