#include "core/color/ColorModels.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kScale = 16;
constexpr int kFull = 255 * kScale;
constexpr int kSixth = kFull / 6;

using Channels = std::array<int, 3>; // red, green, blue at 12-bit scale

uint8_t ToLevel(int value) {
    return static_cast<uint8_t>((value + kScale / 2) >> 4);
}

Rgb8 ToLevels(const Channels& channels) {
    return {ToLevel(channels[0]), ToLevel(channels[1]), ToLevel(channels[2])};
}

int Luma(const Channels& channels) {
    return (300 * channels[0] + 590 * channels[1] + 110 * channels[2]) / 1000;
}

// The hue in sixths of a turn, multiplied by range = max - min.
int HueNumerator(int red, int green, int blue, int max, int range) {
    if (red == max)
        return green - blue + (green < blue ? 6 * range : 0);
    if (green == max)
        return 2 * range + blue - red;
    return 4 * range + red - green;
}

// On a scale of 0 to Full, with Turn steps around the hue circle. `carry` rounds the lightness.
template <int Full, int Turn>
Hls RgbToHls(int red, int green, int blue, int carry) {
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const int range = max - min;
    if (range == 0)
        return {0, 0, red};
    const int lightness = (max + min + carry) >> 1;
    const int hue = (HueNumerator(red, green, blue, max, range) * (Turn / 2) + 3 * range / 2) / (3 * range);
    const int widestRange = lightness >= Turn / 2 ? 2 * Full - max - min : max + min;
    const int saturation = (range * Turn + widestRange / 2) / widestRange;
    return {hue > Full ? 0 : hue, std::min(saturation, Full), lightness};
}

// One channel around the hue circle: it rises, stays high, falls and stays low.
int HlsChannel(int hue, int low, int high) {
    const int range = high - low;
    if (hue < kSixth)
        return low + hue * range / kSixth;
    if (hue < 3 * kSixth)
        return high;
    if (hue < 4 * kSixth)
        return low + (3840 - hue * 72 / 51) * range / 960; // in 960 steps to a sixth
    return low;
}

// The darkest colour of a hue and a chroma.
Channels PureHue(int hue, int chroma) {
    const int position = hue % kSixth;
    const int up = position * chroma / kSixth;
    const int down = (kSixth - position) * chroma / kSixth;
    switch (hue / kSixth) {
        case 0: return {chroma, up, 0};
        case 1: return {down, chroma, 0};
        case 2: return {0, chroma, up};
        case 3: return {0, down, chroma};
        case 4: return {up, 0, chroma};
        case 5: return {chroma, 0, down};
        default: return {0, 0, 0};
    }
}

// Draws the channels towards their luma until the largest fits.
void ClipToWhite(Channels& channels, int luma) {
    const int max = std::ranges::max(channels);
    if (max <= kFull)
        return;
    const int room = kFull - luma;
    const int wanted = max - luma;
    const int base = luma - room * luma / wanted;
    for (int& channel : channels)
        channel = base + room * channel / wanted;
}

} // namespace

Hls RgbToHls8(int red, int green, int blue) {
    return RgbToHls<255, 256>(red, green, blue, (red ^ green ^ blue) & 1);
}

Hls RgbToHls12(int red, int green, int blue) {
    return RgbToHls<kFull, 4096>(red * kScale, green * kScale, blue * kScale, 0);
}

Rgb8 HlsToRgb12(int hue, int saturation, int lightness) {
    if (saturation == 0)
        return ToLevels({lightness, lightness, lightness});
    const int high = lightness < kFull / 2 ? (saturation + kFull) * lightness / kFull
                                           : saturation + lightness - saturation * lightness / kFull;
    const int low = 2 * lightness - high;
    const int redHue = hue + 2 * kSixth;
    const int blueHue = hue - 2 * kSixth;
    return ToLevels({HlsChannel(redHue > kFull ? redHue - kFull : redHue, low, high), HlsChannel(hue, low, high),
                     HlsChannel(blueHue < 0 ? blueHue + kFull : blueHue, low, high)});
}

Hcy RgbToHcy(int red, int green, int blue) {
    const int max = std::max({red, green, blue});
    const int range = max - std::min({red, green, blue});
    int hue = 0;
    if (range == 0)
        hue = -1;
    else if (red == max)
        hue = (green - blue) * kSixth / range + (blue > green ? kFull : 0);
    else if (green == max)
        hue = (blue - red) * kSixth / range + 2 * kSixth;
    else
        hue = (red - green) * kSixth / range + 4 * kSixth;
    return {hue, range * kScale, Luma({red * kScale, green * kScale, blue * kScale})};
}

Rgb8 HcyToRgb(int hue, int chroma, int luma) {
    if (chroma == 0 || hue < 0)
        return ToLevels({luma, luma, luma});
    Channels channels = PureHue(hue, chroma);
    const int pureLuma = Luma(channels);
    if (pureLuma > luma) {
        for (int& channel : channels)
            channel = channel * luma / pureLuma;
    } else {
        for (int& channel : channels)
            channel += luma - pureLuma;
        ClipToWhite(channels, luma);
    }
    return ToLevels(channels);
}
