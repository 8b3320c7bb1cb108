#include "core/color/Palette.h"

#include <array>

namespace {

constexpr RGBQUAD Entry(int red, int green, int blue) {
    return {static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
}

constexpr auto kGreyRamp = [] {
    std::array<RGBQUAD, 256> entries{};
    for (int i = 0; i < 256; ++i)
        entries[i] = Entry(i, i, i);
    return entries;
}();

constexpr std::array kTwoColors{Entry(0, 0, 0), Entry(255, 255, 255)};

constexpr std::array kSixteenColors{
    Entry(0, 0, 0),       Entry(128, 0, 0),   Entry(0, 128, 0),   Entry(128, 128, 0),
    Entry(0, 0, 128),     Entry(128, 0, 128), Entry(0, 128, 128), Entry(192, 192, 192),
    Entry(128, 128, 128), Entry(255, 0, 0),   Entry(0, 255, 0),   Entry(255, 255, 0),
    Entry(0, 0, 255),     Entry(255, 0, 255), Entry(0, 255, 255), Entry(255, 255, 255),
};

constexpr auto kColorCube = [] {
    std::array<RGBQUAD, 256> entries{};
    for (int i = 0; i < 6 * 6 * 6; ++i)
        entries[i] = Entry(51 * (i / 36), 51 * (i / 6 % 6), 51 * (i % 6));
    return entries;
}();

} // namespace

Palette GreyRampPalette() {
    return kGreyRamp;
}

Palette TwoColorPalette() {
    return kTwoColors;
}

Palette SixteenColorPalette() {
    return kSixteenColors;
}

Palette ColorCubePalette() {
    return kColorCube;
}
