// From a colour space's channel values to linear light, and on to CIE lightness.
#pragma once

#include <array>
#include <cstdint>

#include "core/color/UserFunctor8.h"

enum class ETransferCurve : int32_t { CurvePower = 0, CurveSrgb = 1, CurveLstar = 2, CurveRec709 = 3 };

struct ColorSpaceDesc {
    using Matrix = std::array<std::array<double, 3>, 3>;

    ETransferCurve m_curve = ETransferCurve::CurveSrgb;
    double m_power = 0; // of CurvePower, which acts as CurveSrgb unless this is positive
    Matrix m_toXyz{};   // rows red, green, blue; columns X, Y, Z
    Matrix m_fromXyz{}; // rows X, Y, Z; columns red, green, blue
};

// A channel value, nominally 0 to 1, as linear light. The sign is carried through.
double LineariseChannel(double value, const ColorSpaceDesc& space);

// Relative luminance as L* / 100. The sign is carried through.
double LuminanceToLightness(double luminance);

// Relative luminance as L* on a scale of 0 to 255.
uint8_t LuminanceToL8(double luminance);

// Blue, green and red in, one byte of lightness out.
class RGBtoL8 final : public VUserFunctor8 {
public:
    explicit RGBtoL8(const ColorSpaceDesc& space) : m_space(space) {}

    void operator()(const uint8_t* in, uint8_t* out) const override;

private:
    ColorSpaceDesc m_space;
};
