#pragma once

// Registers the connector classes a diagram file may name: TLogicConnect, TLogicNot,
// TLogicConnSink and TLogicConnSource.
void RegisterConnectorClasses();
