// The colour picker's two models of a colour. Both conversions truncate, so a round trip loses precision.
#pragma once

#include <windows.h>

inline constexpr int kMaxLevel = 255;
inline constexpr int kMaxHue = 359;

struct PickerRgb {
    static PickerRgb From(COLORREF color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }
    COLORREF ToColorRef() const { return RGB(red, green, blue); }

    int red = 0;
    int green = 0;
    int blue = 0;
};

struct PickerHsv {
    bool operator==(const PickerHsv&) const = default;

    int hue = 0; // degrees
    int saturation = 0;
    int value = 0;
};

// A grey has hue 0.
PickerHsv RgbToHsv(const PickerRgb& color);
PickerRgb HsvToRgb(const PickerHsv& color);
