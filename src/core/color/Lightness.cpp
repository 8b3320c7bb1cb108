#include "core/color/Lightness.h"

#include <cmath>

namespace {

// CIE's line near black: L* = Y * 24389 / 27, up to L* = 8.
constexpr double kToeNumerator = 24389;
constexpr double kToeDenominator = 27;
constexpr double kToeLightness = 8;
constexpr double kToeLuminance = 0.008856451679035631;

double LineariseMagnitude(double value, const ColorSpaceDesc& space) {
    if (space.m_curve == ETransferCurve::CurvePower && space.m_power > 0)
        return std::pow(value, space.m_power);
    if (space.m_curve == ETransferCurve::CurveLstar) {
        const double lightness = 100 * value;
        if (lightness <= kToeLightness)
            return lightness * kToeDenominator / kToeNumerator;
        return (((lightness + 48) * lightness + 768) * lightness + 4096) / 1560896; // ((L* + 16) / 116)^3
    }
    if (space.m_curve == ETransferCurve::CurveRec709)
        return value <= 0.081 ? value / 4.5 : std::pow((value + 0.099) / 1.099, 2.2222222222222223);
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double LineariseChannel(double value, const ColorSpaceDesc& space) {
    const double linear = LineariseMagnitude(std::abs(value), space);
    return value < 0 ? -linear : linear;
}

double LuminanceToLightness(double luminance) {
    const double magnitude = std::abs(luminance);
    const double lightness = magnitude <= kToeLuminance ? magnitude * kToeNumerator / kToeDenominator
                                                        : 116 * std::pow(magnitude, 1.0 / 3) - 16;
    return (luminance < 0 ? -0.01 : 0.01) * lightness;
}

uint8_t LuminanceToL8(double luminance) {
    return static_cast<uint8_t>(std::fmin(std::fmax(LuminanceToLightness(luminance) * 255.9999, 0), 255));
}

void RGBtoL8::operator()(const uint8_t* in, uint8_t* out) const {
    const auto luminance = [this](uint8_t level, const std::array<double, 3>& primaryXyz) {
        return LineariseChannel(level / 255.0, m_space) * primaryXyz[1];
    };
    const auto& [red, green, blue] = m_space.m_toXyz;
    out[0] = LuminanceToL8(luminance(in[1], green) + luminance(in[2], red) + luminance(in[0], blue));
}
