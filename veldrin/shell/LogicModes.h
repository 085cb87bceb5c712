#pragma once

#include "TDiagramServices.h"

class TComponent;

// Tells every polyline host and every element owned by root of a mode change, in ownership
// order: hosts switch their design mode, elements their logic mode; lines, the title and
// descriptions are not told.
void TellDiagramLogicMode(const TComponent* root, TLogicMode mode);
