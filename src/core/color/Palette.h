// Palettes, and the built-in ones.
#pragma once

#include <windows.h>

#include <span>

// Empty means no palette.
using Palette = std::span<const RGBQUAD>;

Palette GreyRampPalette(); // 256 entries; entry i is grey i
Palette TwoColorPalette(); // black, white
Palette SixteenColorPalette();
Palette ColorCubePalette(); // 256 entries; entry b + 6g + 36r is (51r, 51g, 51b), the last 40 are black
