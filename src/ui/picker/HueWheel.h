// The picker's wheel of hue and saturation, with the strip of values beside it.
#pragma once

#include "ui/picker/DIB.h"
#include "ui/picker/PickerColor.h"
#include "ui/picker/PickerDiagram.h"

class CHueWheel : public CPickerDiagram {
public:
    CHueWheel();

    void Place(const RECT& placeholder);
    void Draw(HDC dc, const PickerHsv& color);

    bool IsOnWheel(POINT point) const;
    bool IsOnStrip(POINT point) const;
    // `color` as a drag to the point changes it. The point may lie anywhere.
    PickerHsv TrackWheel(POINT point, PickerHsv color) const;
    PickerHsv TrackStrip(POINT point, PickerHsv color) const;

    POINT WheelPoint(const PickerHsv& color) const;
    const RECT& StripRect() const { return m_stripRect; }

private:
    void UpdateStripPalette(PickerHsv color);
    void DrawStrip(HDC dc) const;
    void DrawMarkers(HDC dc, const PickerHsv& color) const;

    POINT m_centre = {};
    RECT m_stripRect = {};
    // Row r shows palette entry r.
    CDIB m_valueStrip;
};
