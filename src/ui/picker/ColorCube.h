// The picker's view of the RGB cube: a marker on each of three axes, and the box that they span.
#pragma once

#include <optional>

#include "ui/picker/PickerColor.h"
#include "ui/picker/PickerDiagram.h"

enum class EColorAxis { Red, Green, Blue };

class CColorCube : public CPickerDiagram {
public:
    CColorCube();

    void Place(const RECT& placeholder);
    void Draw(HDC dc, const PickerRgb& color) const;

    // Where markers overlap, red lies over green over blue.
    std::optional<EColorAxis> MarkerAt(POINT point, const PickerRgb& color) const;
    // `color` as a drag of the axis's marker to the point changes it.
    PickerRgb TrackAxis(EColorAxis axis, POINT point, PickerRgb color) const;

    // The centre of the axis's marker.
    POINT PointOnAxis(EColorAxis axis, const PickerRgb& color) const;

private:
    POINT m_origin = {};
};
