#include "tools/brush/BrushAlpha.h"

namespace {

constexpr COLORREF kPreviewBrushColor = RGB(0xC0, 0xC0, 0xC0);

} // namespace

void CBrushAlpha::DrawOutline(HDC dc, POINT cursor, double zoom) const {
    const auto scaled = [zoom](int length) { return static_cast<int>(length * zoom); };
    const int half = scaled(m_size) / 2;
    std::vector<POINT> onScreen;
    onScreen.reserve(m_outline.size());
    for (const POINT& corner : m_outline)
        onScreen.push_back({scaled(corner.x) - half + cursor.x, scaled(corner.y) - half + cursor.y});

    if (!m_previewBrush)
        m_previewBrush.Reset(CreateHatchBrush(HS_CROSS, kPreviewBrushColor));
    const HGDIOBJ previousBrush = m_previewBrush ? SelectObject(dc, m_previewBrush.Get()) : nullptr;
    const int previousMode = SetROP2(dc, R2_NOT);
    Polyline(dc, onScreen.data(), static_cast<int>(onScreen.size()));
    SetROP2(dc, previousMode);
    if (previousBrush)
        SelectObject(dc, previousBrush);
}
