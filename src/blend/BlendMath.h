// The arithmetic that the blend kernels share. Each kernel family divides by 255 in one fixed way, which is
// part of its results: TableMath, RoundedMath, or DividePremultiplied of SampleMath.h.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/rowops/RowPixel.h"

// Weights are 16.16 fixed point.
constexpr uint32_t kFullWeight = 65536;
constexpr uint32_t kHalfWeight = kFullWeight / 2;

// Rounds as Div255Table does. Computed, since a look-up would keep the row loops from being vectorised.
struct TableMath {
    static constexpr int kBits = 8;
    static constexpr uint32_t kMax = 255;

    // For x up to 255 * 255.
    static constexpr uint32_t Divide(uint32_t x) { return static_cast<uint16_t>(x + 128) / 255U; }
};

// Rounds to nearest, at 8 or 16 bits.
template <int Bits>
struct RoundedMath {
    static constexpr int kBits = Bits;
    static constexpr uint32_t kMax = (1U << Bits) - 1;

    static constexpr uint32_t Divide(uint32_t x) { return DivideByFullScale<Bits>(x); }
};

// From `from` at amount 0 to `to` at the full scale.
template <class Math>
constexpr uint32_t MixSamples(uint32_t from, uint32_t to, uint32_t amount) {
    return Math::Divide(from * (Math::kMax - amount) + to * amount);
}

// The alpha of one pixel laid over another.
template <class Math>
constexpr uint32_t CompositeAlpha(uint32_t below, uint32_t above) {
    return below + Math::Divide((Math::kMax - below) * above);
}

// The weight of a full-scale alpha: 1 for a transparent pixel, kFullWeight for an opaque one.
template <int Bits>
constexpr uint32_t AlphaWeight(uint32_t alpha) {
    return RescaleSample<16, Bits>(alpha) + 1;
}

// part / whole as a rounded weight, for part <= whole; 0 when both are 0.
template <int Bits>
constexpr uint32_t ShareWeight(uint32_t part, uint32_t whole) {
    const uint32_t scaled = part * kFullWeight + whole / 2;
    const uint32_t divisor = whole + (whole == 0);
    if constexpr (Bits == 8) {
        // Floats divide four at a time, and exactly: the operands fit 24 bits, and a quotient that is no integer
        // lies further from one than it can be rounded.
        const auto toFloat = [](int32_t value) { return static_cast<float>(value); };
        return static_cast<int32_t>(toFloat(scaled) / toFloat(divisor));
    } else {
        return scaled / divisor;
    }
}

// A half rounds up.
constexpr uint32_t MixByWeight(uint32_t from, uint32_t to, uint32_t weight) {
    return (from * kFullWeight + (to - from) * weight + kHalfWeight) >> 16;
}

// A half rounds away from `from`.
constexpr uint32_t StepTowards(uint32_t from, uint32_t to, uint32_t weight) {
    return (from * kFullWeight + (to - from) * weight + kHalfWeight - (to < from ? 1 : 0)) >> 16;
}
