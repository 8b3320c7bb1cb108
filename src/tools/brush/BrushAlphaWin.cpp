#include "tools/brush/BrushAlpha.h"

void CBrushAlpha::DrawOutline(HDC dc, POINT cursor, double zoom) const {
    const auto scaled = [zoom](int length) { return static_cast<int>(length * zoom); };
    const int half = scaled(m_size) / 2;
    std::vector<POINT> onScreen;
    onScreen.reserve(m_outline.size());
    for (const POINT& corner : m_outline)
        onScreen.push_back({scaled(corner.x) - half + cursor.x, scaled(corner.y) - half + cursor.y});

    const int previousMode = SetROP2(dc, R2_NOT);
    Polyline(dc, onScreen.data(), static_cast<int>(onScreen.size()));
    SetROP2(dc, previousMode);
}
