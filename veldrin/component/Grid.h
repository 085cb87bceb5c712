#pragma once

// The drawing grid of a sheet: placement, element drags and polyline points all snap to it.
// The nearest multiple of 5: a remainder of 3 or 4 rounds up, negative values move toward zero.
int SnapToGrid(int v);
