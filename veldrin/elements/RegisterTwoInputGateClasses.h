#pragma once

// Registers the two-input gate classes a diagram file may name: TLogicBinaryOp, TLogicAnd,
// TLogicOr and TLogicSetReset.
void RegisterTwoInputGateClasses();
