#pragma once

// Registers the one-input elements a diagram file may name: TLogicUnaryOp, TLogicNot,
// TLogicInput, TLogicDelay and TLogicOneShot.
void RegisterUnaryOpClasses();
