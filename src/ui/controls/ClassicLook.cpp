#include "ui/controls/ClassicLook.h"

#include "framework/Drawing.h"
#include "platform/Handles.h"

void DrawNestedFrames(HDC dc, const RECT& rect, std::initializer_list<FrameColors> frames) {
    int depth = 0;
    for (const FrameColors& frame : frames)
        Draw3dRect(dc, Shrunk(rect, depth++), GetSysColor(frame.topLeft), GetSysColor(frame.bottomRight));
}

void DrawClassicButton(HDC dc, const RECT& rect, bool sunken) {
    FillSolidRect(dc, rect, GetSysColor(COLOR_BTNFACE));
    if (sunken)
        DrawNestedFrames(dc, rect, {{COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT}, {COLOR_BTNSHADOW, COLOR_3DLIGHT}});
    else
        DrawNestedFrames(dc, rect, {{COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW}, {COLOR_3DLIGHT, COLOR_BTNSHADOW}});
}

void DrawPolyline(HDC dc, COLORREF color, std::initializer_list<POINT> points) {
    const UniquePen pen(CreatePen(PS_SOLID, 1, color));
    const CSelectObject selected(dc, pen.Get());
    Polyline(dc, points.begin(), static_cast<int>(points.size()));
}
