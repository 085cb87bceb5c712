#pragma once

// Order of output priorities: ascending, with -1 (no priority) after every other value.
int ComparePriority(int a, int b);
