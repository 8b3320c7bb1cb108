#include "ui/picker/PickerColor.h"

#include <algorithm>

PickerHsv RgbToHsv(const PickerRgb& color) {
    const auto [least, value] = std::minmax({color.red, color.green, color.blue});
    if (least == value)
        return {0, 0, value};

    const double delta = value - least;
    double sixths = (color.red - color.green) / delta + 4;
    if (color.red == value)
        sixths = (color.green - color.blue) / delta;
    else if (color.green == value)
        sixths = (color.blue - color.red) / delta + 2;
    const double hue = sixths * 60;
    return {static_cast<int>(hue < 0 ? hue + 360 : hue) % 360, static_cast<int>(delta / value * kMaxLevel), value};
}

PickerRgb HsvToRgb(const PickerHsv& color) {
    const double chroma = color.saturation * color.value / double{kMaxLevel};
    const double least = color.value - chroma;
    const double sixths = color.hue / 60.0;
    const auto level = [&](double share) { return static_cast<int>(share * chroma + least); };

    if (color.hue <= 60)
        return {color.value, level(sixths), level(0)};
    if (color.hue < 120)
        return {level(2 - sixths), color.value, level(0)};
    if (color.hue < 180)
        return {level(0), color.value, level(sixths - 2)};
    if (color.hue < 240)
        return {level(0), level(4 - sixths), color.value};
    if (color.hue <= 300)
        return {level(sixths - 4), level(0), color.value};
    return {color.value, level(0), level((360 - color.hue) / 60.0)};
}
