#pragma once

// Registers every class a diagram file may name, module by module.
void RegisterDiagramClasses();
