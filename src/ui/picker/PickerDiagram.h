// What the colour picker's two diagrams share: a picture of the language module with markers over it.
// All of their coordinates are the dialog's client coordinates as they would be at 96 DPI.
#pragma once

#include <windows.h>

#include "platform/Handles.h"

class CPickerDiagram {
public:
    // Without its picture a diagram is neither drawn nor dragged.
    bool HasPicture() const { return static_cast<bool>(m_picture); }
    // For new system colours; the layout stays.
    void ReloadPicture();
    // Where the diagram takes the mouse.
    bool Contains(POINT point) const { return PtInRect(&m_area, point); }
    // All that is drawn, markers included.
    RECT Bounds() const;

protected:
    static constexpr int kMarkerReach = 5;

    explicit CPickerDiagram(UINT pictureId) : m_pictureId(pictureId) {}

    // The picture lies in the placeholder's top-left corner, after a margin and `indent`.
    void PlacePicture(const RECT& placeholder, POINT indent);
    // From the picture's coordinates.
    POINT InPicture(POINT point) const { return {m_area.left + point.x, m_area.top + point.y}; }
    void DrawPicture(HDC dc) const;

    // Truncated.
    static int Distance(POINT from, POINT to);
    static RECT MarkerAround(POINT centre);
    // Markers and lines invert what lies beneath them, so that they show on every colour.
    static void InvertFrame(HDC dc, const RECT& rect, int width = 1);
    static void InvertLine(HDC dc, POINT from, POINT to);

    SIZE m_pictureSize = {};
    // Without the markers' reach.
    RECT m_content = {};

private:
    UINT m_pictureId;
    UniqueBitmap m_picture;
    RECT m_area = {};
};
