#include "ui/picker/PickerDiagram.h"

#include <cmath>

#include "framework/Drawing.h"
#include "framework/Resources.h"

namespace {

constexpr int kMargin = 5;

template <class Figure>
void DrawInverting(HDC dc, int width, const Figure& drawFigure) {
    const UniquePen pen(CreatePen(PS_SOLID, width, RGB(255, 255, 255)));
    const CSavedDC saved(dc);
    SelectObject(dc, pen.Get());
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetROP2(dc, R2_XORPEN);
    drawFigure();
}

} // namespace

void CPickerDiagram::ReloadPicture() {
    if (HasPicture())
        m_picture = LoadFaceBitmap(m_pictureId);
}

RECT CPickerDiagram::Bounds() const {
    RECT bounds = m_content;
    InflateRect(&bounds, kMarkerReach + 1, kMarkerReach + 1);
    return bounds;
}

void CPickerDiagram::PlacePicture(const RECT& placeholder, POINT indent) {
    m_picture = LoadFaceBitmap(m_pictureId);
    BITMAP shape = {};
    GetObjectW(m_picture.Get(), sizeof shape, &shape);
    m_pictureSize = {shape.bmWidth, shape.bmHeight};

    m_area = {placeholder.left + kMargin + indent.x, placeholder.top + kMargin + indent.y, placeholder.right - kMargin,
              placeholder.bottom - kMargin};
    m_content = {m_area.left, m_area.top, m_area.left + m_pictureSize.cx, m_area.top + m_pictureSize.cy};
}

void CPickerDiagram::DrawPicture(HDC dc) const {
    const CMemoryDC source(dc);
    const CSelectObject selected(source, m_picture.Get());
    const auto [width, height] = m_pictureSize;
    StretchBlt(dc, m_area.left, m_area.top, width, height, source, 0, 0, width, height, SRCCOPY);
}

int CPickerDiagram::Distance(POINT from, POINT to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

RECT CPickerDiagram::MarkerAround(POINT centre) {
    return {centre.x - kMarkerReach, centre.y - kMarkerReach, centre.x + kMarkerReach, centre.y + kMarkerReach};
}

void CPickerDiagram::InvertFrame(HDC dc, const RECT& rect, int width) {
    DrawInverting(dc, width, [&] { Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom); });
}

void CPickerDiagram::InvertLine(HDC dc, POINT from, POINT to) {
    DrawInverting(dc, 1, [&] {
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
    });
}
