#include "ui/picker/ColorCube.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ResourceIds.h"

namespace {

using enum EColorAxis;

constexpr POINT kIndent = {-3, 10};
constexpr POINT kOriginInPicture = {102, 108};

struct Axis {
    int PickerRgb::*channel;
    // From the origin to the axis's end, as the picture shows it.
    POINT run;
};

const Axis& AxisOf(EColorAxis axis) {
    static constexpr Axis kAxes[] = {
        {&PickerRgb::red, {0, -99}}, {&PickerRgb::green, {-79, 39}}, {&PickerRgb::blue, {79, 39}}};
    return kAxes[static_cast<int>(axis)];
}

// Where the line through `a` along one axis meets the line through `b` along another.
POINT Intersect(POINT a, EColorAxis alongA, POINT b, EColorAxis alongB) {
    const POINT u = AxisOf(alongA).run;
    const POINT v = AxisOf(alongB).run;
    const double numerator = (b.x - a.x) * v.y - (b.y - a.y) * v.x;
    const double denominator = u.x * v.y - u.y * v.x;
    return {static_cast<LONG>(a.x + u.x * numerator / denominator),
            static_cast<LONG>(a.y + u.y * numerator / denominator)};
}

} // namespace

CColorCube::CColorCube() : CPickerDiagram(IDB_PICKER_AXES) {}

void CColorCube::Place(const RECT& placeholder) {
    PlacePicture(placeholder, kIndent);
    m_origin = InPicture(kOriginInPicture);
}

POINT CColorCube::PointOnAxis(EColorAxis axis, const PickerRgb& color) const {
    const auto [channel, run] = AxisOf(axis);
    const int distance = color.*channel * Distance({}, run) / kMaxLevel;
    const double length = std::sqrt(run.x * run.x + run.y * run.y);
    return {m_origin.x + static_cast<LONG>(std::floor(run.x * distance / length)),
            m_origin.y + static_cast<LONG>(std::floor(run.y * distance / length))};
}

std::optional<EColorAxis> CColorCube::MarkerAt(POINT point, const PickerRgb& color) const {
    for (const EColorAxis axis : {Red, Green, Blue}) {
        const RECT marker = MarkerAround(PointOnAxis(axis, color));
        if (HasPicture() && PtInRect(&marker, point))
            return axis;
    }
    return std::nullopt;
}

// Red follows only the pointer's height; green and blue follow it only sideways.
PickerRgb CColorCube::TrackAxis(EColorAxis axis, POINT point, PickerRgb color) const {
    POINT target = PointOnAxis(axis, color);
    switch (axis) {
        case Red: target.y = std::min(point.y, m_origin.y); break;
        case Green: target.x = std::min(point.x, m_origin.x); break;
        case Blue: target.x = std::max(point.x, m_origin.x); break;
    }
    const auto [channel, run] = AxisOf(axis);
    const int length = Distance({}, run);
    const double distance = std::min(Distance(target, m_origin), length);
    color.*channel = static_cast<int>(distance / length * kMaxLevel);
    return color;
}

void CColorCube::Draw(HDC dc, const PickerRgb& color) const {
    DrawPicture(dc);

    const POINT r = PointOnAxis(Red, color);
    const POINT g = PointOnAxis(Green, color);
    const POINT b = PointOnAxis(Blue, color);
    for (const POINT point : {r, g, b})
        InvertFrame(dc, MarkerAround(point));

    // The box's other three edges lie on the axes.
    const POINT rg = Intersect(r, Green, g, Red);
    const POINT gb = Intersect(g, Blue, b, Green);
    const POINT rb = Intersect(r, Blue, b, Red);
    const POINT rgb = Intersect(gb, Red, rg, Blue);
    const std::pair<POINT, POINT> edges[] = {{r, rg},   {rg, g}, {g, gb}, {gb, rgb}, {rgb, rg},
                                             {rgb, rb}, {rb, b}, {b, gb}, {r, rb}};
    for (const auto& [from, to] : edges)
        InvertLine(dc, from, to);
}
