// CColorValue's comparisons under a tolerance.
#include <cstdlib>

#include "core/color/ColorValue.h"

namespace {

using enum EColorMatchMode;

constexpr int kFullTolerance = 200;
constexpr int kHueTurn = 256;

// The full tolerance allows a difference of `range`.
bool Within(int difference, int tolerance, int range = 255) {
    return std::abs(difference) <= int64_t{tolerance} * range / kFullTolerance;
}

Hls HlsOf(Rgb8 color) {
    return RgbToHls8(color.red, color.green, color.blue);
}

bool MatchPerChannel(Rgb8 a, int tolerance, Rgb8 b) {
    return Within(a.red - b.red, tolerance) && Within(a.green - b.green, tolerance) &&
           Within(a.blue - b.blue, tolerance);
}

bool MatchHueSaturation(Rgb8 a, int tolerance, Rgb8 b) {
    const Hls first = HlsOf(a);
    const Hls second = HlsOf(b);
    const int apart = std::abs(first.hue - second.hue);
    const int shortestWay = apart > kHueTurn / 2 ? kHueTurn - apart : apart;
    return Within(shortestWay, tolerance, kHueTurn / 2) && Within(first.saturation - second.saturation, tolerance);
}

bool MatchLuminance(Rgb8 a, int tolerance, Rgb8 b) {
    const auto luminance = [](Rgb8 color) { return 30 * color.red + 59 * color.green + 11 * color.blue; };
    return Within(luminance(a) - luminance(b), tolerance, luminance({255, 255, 255}));
}

// The hues count as numbers here: the way through red is not taken.
bool MatchHue(Rgb8 a, int tolerance, Rgb8 b) {
    return Within(HlsOf(a).hue - HlsOf(b).hue, tolerance);
}

bool MatchesAnything(EColorMatchMode mode, int tolerance) {
    return mode == AnyColor || (tolerance >= kFullTolerance && mode != Opaque);
}

} // namespace

bool CColorValue::Match(EColorMatchMode mode, int tolerance, const CColorValue& other) const {
    return MatchesAnything(mode, tolerance) ||
           (m_hasColor && other.m_hasColor && MatchWith(mode, mode, tolerance, other));
}

bool CColorValue::MatchFast(EColorMatchMode mode, int tolerance, const CColorValue& other) const {
    return MatchesAnything(mode, tolerance) || MatchWith(m_matchMode, mode, tolerance, other);
}

void CColorValue::SetMatchMode(EColorMatchMode mode) {
    if (mode >= AnyColor && mode <= HueOnly)
        m_matchMode = mode;
}

bool CColorValue::MatchWith(EColorMatchMode comparison, EColorMatchMode mode, int tolerance,
                            const CColorValue& other) const {
    if (m_alpha == 0 && other.m_alpha == 0)
        return true;
    if (mode != AlphaOnly && (m_alpha == 0 || other.m_alpha == 0))
        return false;
    switch (comparison) {
        case AnyColor: return true;
        case PerChannel: return MatchPerChannel(m_color, tolerance, other.m_color);
        case HueSaturation: return MatchHueSaturation(m_color, tolerance, other.m_color);
        case Luminance: return MatchLuminance(m_color, tolerance, other.m_color);
        case Opaque: return m_alpha > 0;
        case AlphaOnly: return Within(m_alpha - other.m_alpha, tolerance);
        case HueOnly: return MatchHue(m_color, tolerance, other.m_color);
    }
    return false;
}
