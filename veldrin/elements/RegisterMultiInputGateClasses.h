#pragma once

// Registers the n-input gate classes a diagram file may name: TLogicMultiOp, TLogicMultiAnd,
// TLogicMultiOr and TLogicMultiMooN.
void RegisterMultiInputGateClasses();
