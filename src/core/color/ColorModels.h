// Integer conversions between 8-bit colours and the hue-based colour models.
// "12-bit scale" is 16 times the 8-bit level: 0 to 4080.
#pragma once

#include <cstdint>

struct Rgb8 {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb8&) const = default;
};

struct Hls {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;

    bool operator==(const Hls&) const = default;
};

struct Hcy {
    int hue = 0; // -1 for a grey
    int chroma = 0;
    int luma = 0;

    bool operator==(const Hcy&) const = default;
};

// All three results are 0 to 255; a turn of the hue has 256 steps. A grey has hue 0.
Hls RgbToHls8(int red, int green, int blue);

// 12-bit scale. A turn of the hue has 4096 steps, and hues above 4080 become 0. A grey has hue 0.
Hls RgbToHls12(int red, int green, int blue);

// 12-bit scale, with 680 steps to a sixth of a turn.
Rgb8 HlsToRgb12(int hue, int saturation, int lightness);

// 12-bit scale, with 680 steps to a sixth of a turn.
Hcy RgbToHcy(int red, int green, int blue);

// The inverse of RgbToHcy. A colour that cannot be shown gives up chroma and keeps its luma.
Rgb8 HcyToRgb(int hue, int chroma, int luma);
