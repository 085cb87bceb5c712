#pragma once

// Registers the classes of wires that a diagram file may name: TGraphicControl, TgcMultiPolyline,
// TPolyLine, TPolyPoints, TPolyPoint and TLogicLine.
void RegisterPolylineClasses();
