#include "tools/defringe/Unmix.h"

#include <algorithm>
#include <cmath>

namespace {

// In the opponent colour space of red against green, blue against yellow, and brightness.
double Distance(BgrPixel a, BgrPixel b, double brightnessWeight = 1) {
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    const int redGreen = red - green;
    const int blueYellow = 2 * blue - green - red;
    const int brightness = red + green + blue;
    return std::sqrt(redGreen * redGreen + blueYellow * blueYellow + brightnessWeight * (brightness * brightness));
}

// The object's share of the observed colour, 0 to 1. Hue says more about it than brightness does.
double ForegroundShare(BgrPixel observed, BgrPixel fore, BgrPixel back) {
    constexpr double kBrightnessWeight = 0.5;
    const double contrast = Distance(fore, back, kBrightnessWeight);
    return contrast == 0 ? 0 : std::min(Distance(observed, back, kBrightnessWeight) / (contrast + 1), 1.0);
}

// The less of the object there is to see, the more its estimate stands in.
uint8_t CleanChannel(int observed, int fore, int back, double share) {
    constexpr double kSmallestDivisor = 0.01;
    int own = std::max(observed - static_cast<int>(back * (1 - share)), 0);
    if (share > kSmallestDivisor)
        own = static_cast<int>(std::min(own / share, 255.0));
    return static_cast<uint8_t>(fore * (1 - share) + own * share);
}

// A first guess at alpha, 0 to 1, from both ends: the guess from the further end counts more.
double RoughAlpha(BgrPixel observed, BgrPixel fore, BgrPixel back) {
    const double toBack = Distance(observed, back);
    const double toFore = Distance(observed, fore);
    const double backSquared = toBack * toBack;
    const double foreSquared = toFore * toFore;
    const double total = backSquared + foreSquared;
    if (total == 0)
        return 0;
    const double span = Distance(fore, back) + 1;
    const double fromBack = toBack / span;
    const double fromFore = 1 - toFore / span;
    const double mean =
        (fromBack * backSquared / total + fromFore * foreSquared / total) / (backSquared / total + foreSquared / total);
    return std::clamp(mean, 0.0, 1.0);
}

uint8_t Alpha(BgrPixel observed, BgrPixel fore, BgrPixel back) {
    const double rough = RoughAlpha(observed, fore, back);
    const auto towardsBack = [&](uint8_t BgrPixel::*channel) {
        return static_cast<uint8_t>(std::min((1 - rough) * observed.*channel + rough * back.*channel, 255.0));
    };
    const BgrPixel behind{towardsBack(&BgrPixel::blue), towardsBack(&BgrPixel::green), towardsBack(&BgrPixel::red)};
    return static_cast<uint8_t>(255 * std::min(Distance(observed, behind) / (Distance(fore, behind) + 1), 1.0));
}

} // namespace

BgraPixel UnmixPixel(BgrPixel observed, BgrPixel fore, BgrPixel back) {
    const double share = ForegroundShare(observed, fore, back);
    return {CleanChannel(observed.blue, fore.blue, back.blue, share),
            CleanChannel(observed.green, fore.green, back.green, share),
            CleanChannel(observed.red, fore.red, back.red, share), Alpha(observed, fore, back)};
}
