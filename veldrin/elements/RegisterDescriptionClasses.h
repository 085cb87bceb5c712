#pragma once

// Registers the title and the descriptions a diagram file may name: TLogicTitle and
// TLogicDescription.
void RegisterDescriptionClasses();
