#include "framework/Screen.h"

#include <algorithm>

RECT WorkAreaNear(const RECT& rect) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    return GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor) ? monitor.rcWork : rect;
}

RECT MovedInto(const RECT& area, RECT rect) {
    OffsetRect(&rect, std::max(area.left - rect.left, std::min(0L, area.right - rect.right)),
               std::max(area.top - rect.top, std::min(0L, area.bottom - rect.bottom)));
    return rect;
}
