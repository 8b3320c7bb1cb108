#include "ui/picker/HueWheel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/Drawing.h"
#include "platform/ResourceIds.h"

namespace {

// Slightly short, so that the angles of the four compass points do not truncate to the degree before.
constexpr double kPi = 3.141592653589;

constexpr POINT kIndent = {10, 20};
constexpr int kRadius = 100;
constexpr int kStripGap = 20;
constexpr int kStripWidth = 20;
constexpr LONG kPaletteSize = 256;

} // namespace

CHueWheel::CHueWheel() : CPickerDiagram(IDB_PICKER_WHEEL) {}

void CHueWheel::Place(const RECT& placeholder) {
    PlacePicture(placeholder, kIndent);
    m_centre = InPicture({kRadius, kRadius});

    m_valueStrip.Create(kStripWidth, std::min(m_pictureSize.cy, kPaletteSize), 8);
    for (int row = 0; row < m_valueStrip.Height(); ++row)
        std::ranges::fill(m_valueStrip.Row(row), static_cast<uint8_t>(row));
    const auto [left, top] = InPicture({m_pictureSize.cx + kStripGap, 0});
    m_stripRect = {left, top, left + kStripWidth, top + m_valueStrip.Height()};
    m_content.right = m_stripRect.right;
}

bool CHueWheel::IsOnWheel(POINT point) const {
    return HasPicture() && Distance(point, m_centre) <= kRadius;
}

bool CHueWheel::IsOnStrip(POINT point) const {
    return HasPicture() && PtInRect(&m_stripRect, point);
}

PickerHsv CHueWheel::TrackWheel(POINT point, PickerHsv color) const {
    const int degrees = static_cast<int>(std::atan2(m_centre.y - point.y, point.x - m_centre.x) * 180 / kPi);
    color.hue = degrees < 0 ? degrees + 360 : degrees;
    color.saturation = std::min(Distance(point, m_centre) * kMaxLevel / kRadius, kMaxLevel);
    return color;
}

PickerHsv CHueWheel::TrackStrip(POINT point, PickerHsv color) const {
    if (!m_valueStrip.IsEmpty())
        color.value = std::clamp<int>((m_stripRect.bottom - point.y) * kMaxLevel / m_valueStrip.Height(), 0, kMaxLevel);
    return color;
}

POINT CHueWheel::WheelPoint(const PickerHsv& color) const {
    const double angle = color.hue * kPi / 180;
    const double radius = color.saturation * kRadius / double{kMaxLevel};
    return {m_centre.x + static_cast<int>(std::cos(angle) * radius),
            m_centre.y - static_cast<int>(std::sin(angle) * radius)};
}

void CHueWheel::Draw(HDC dc, const PickerHsv& color) {
    DrawPicture(dc);
    UpdateStripPalette(color);
    DrawStrip(dc);
    DrawMarkers(dc, color);
}

void CHueWheel::UpdateStripPalette(PickerHsv color) {
    const int height = m_valueStrip.Height();
    std::array<uint8_t, 3 * kPaletteSize> triples = {};
    for (int row = 0; row < height; ++row) {
        color.value = static_cast<int>(double{kMaxLevel} / height * (height - 1 - row));
        const auto [red, green, blue] = HsvToRgb(color);
        triples[3 * row] = static_cast<uint8_t>(red);
        triples[3 * row + 1] = static_cast<uint8_t>(green);
        triples[3 * row + 2] = static_cast<uint8_t>(blue);
    }
    m_valueStrip.SetPalette(triples);
}

// Through a bitmap, since the strip itself cannot be drawn enlarged.
void CHueWheel::DrawStrip(HDC dc) const {
    const int height = m_valueStrip.Height();
    const CMemoryDC source(dc, {kStripWidth, height});
    m_valueStrip.Draw(source, 0, 0, kStripWidth, height);
    StretchBlt(dc, m_stripRect.left, m_stripRect.top, kStripWidth, height, source, 0, 0, kStripWidth, height, SRCCOPY);
}

void CHueWheel::DrawMarkers(HDC dc, const PickerHsv& color) const {
    InvertFrame(dc, MarkerAround(WheelPoint(color)));
    const int y = m_stripRect.bottom - static_cast<int>(m_valueStrip.Height() * (color.value / double{kMaxLevel}));
    InvertFrame(dc, {m_stripRect.left - 2, y - 4, m_stripRect.right + 2, y + 4}, 2);
}
