// Small helpers on numbers.
#pragma once

#include <bit>
#include <cstdint>

constexpr double kTolerance = 1e-8;

constexpr bool NearlyEqual(double a, double b) {
    return a - b < kTolerance && b - a < kTolerance;
}

// -1 when the value is no power of two.
constexpr int Log2OfPowerOfTwo(int value) {
    const auto bits = static_cast<uint32_t>(value);
    return std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

// 0..1 to 0..255, halves away from zero.
constexpr int UnitToByte(double value) {
    return static_cast<int>(value * 255 + (value < 0 ? -0.5 : 0.5));
}
