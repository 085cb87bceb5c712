#include "Grid.h"

int SnapToGrid(int v) {
    const int r = v % 5; // C++ keeps the sign of v
    return (r / 5.0 >= 0.5) ? v - r + 5 : v - r;
}
