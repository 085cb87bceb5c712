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

} // namespace DiagramGenerator
