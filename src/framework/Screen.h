// Keeping windows on a monitor. All coordinates are the screen's.
#pragma once

#include <windows.h>

// What the taskbar leaves of the monitor that holds most of the rectangle, or is nearest to it.
RECT WorkAreaNear(const RECT& rect);

// The rectangle after the shortest move into the area. Where it is too large, its left and top edges come first.
RECT MovedInto(const RECT& area, RECT rect);
