#pragma once

// Diagrams for the scale benchmarks, written as the editor writes them (scripts/gen_diagram.py
// writes the same files for veldrin-run).

#include <QByteArray>

namespace DiagramGenerator {

// sheets sheets, each a chain of one input switch (LogicInput1 on the first sheet) and
// elements - 1 NOT elements, every element fed by a line from the one before: elements elements
// and elements lines a sheet. 100 elements a row, 60 x 30 pixels each; the panel grows to hold
// them. lastName receives the name of the first chain's last element.
QByteArray Chain(int sheets, int elements, QByteArray* lastName = nullptr);

// sheets x pairs: on each sheet, pairs input switches each feeding a NOT through a line, and the
// NOT's own output line: 2 elements and 2 lines a pair; the diagram's title on the first sheet.
QByteArray Pairs(int sheets, int pairs);

} // namespace DiagramGenerator
