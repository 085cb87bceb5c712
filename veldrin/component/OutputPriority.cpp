/*
 * Tests for -1 before comparing values, since plain ascending order would put it first.
 */
#include "OutputPriority.h"

int ComparePriority(int a, int b) {
    if (a == b) return 0;
    if (a == -1) return 1;
    if (b == -1) return -1;
    return a < b ? -1 : 1;
}
