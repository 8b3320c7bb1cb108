// Colours projected on an axis of the colour cube, and how the marked colours spread along it.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "tools/magicfill/DoubleMatrix.h"

constexpr int kBinCount = 1000;

template <class T>
using BinTable = std::array<T, kBinCount>;

// The grey axis, which stands in where no better one is known. It is a little short of unit length.
constexpr DoubleVector kDefaultAxis{0.5773214009544424, 0.5773214009544424, 0.5773214009544424};

// The colour of one marked pixel.
struct ColorSample {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    bool isForeground;
};

// Sorts colours into bins along an axis. On a unit axis every bin lies in 57..941.
class CProjection {
public:
    explicit CProjection(const DoubleVector& axis)
        : m_red(static_cast<float>(axis[0])),
          m_green(static_cast<float>(axis[1])),
          m_blue(static_cast<float>(axis[2])) {}

    int Bin(uint8_t blue, uint8_t green, uint8_t red) const {
        const float position =
            (static_cast<float>(red) * m_red + static_cast<float>(green) * m_green) + static_cast<float>(blue) * m_blue;
        return static_cast<int>(position + std::copysign(0.5F, position)) + kBinOfBlack;
    }

    int Bin(const ColorSample& sample) const { return Bin(sample.blue, sample.green, sample.red); }

private:
    static constexpr int kBinOfBlack = 499;

    float m_red;
    float m_green;
    float m_blue;
};

// The histogram of one class on one axis. Positions are in bins.
struct ProjectionStats {
    ProjectionStats() = default;
    explicit ProjectionStats(const BinTable<int>& counts);

    bool LiesWithin(const ProjectionStats& other) const { return other.lo <= lo && hi <= other.hi; }

    BinTable<float> percent{};
    BinTable<float> cumulative{}; // percent, summed from bin 0
    double mean = 0;
    double deviation = 0;
    // The last bins whose cumulative percentage is below 0.01, 50 and 99.99. lo..hi is the class's range.
    int lo = 0;
    int med = 0;
    int hi = 0;
};

// Both classes on one axis.
struct AxisStats {
    AxisStats() = default;
    AxisStats(const DoubleVector& direction, std::span<const ColorSample> samples);

    int MinLo() const;
    int MaxHi() const;
    int MedianGap() const;
    bool RangesOverlap() const { return fore.lo <= back.hi && back.lo <= fore.hi; }
    bool RangesAreIdentical() const { return fore.lo == back.lo && fore.hi == back.hi; }
    bool ForegroundIsLower() const { return fore.med < back.med; }
    const ProjectionStats& LowerClass() const { return ForegroundIsLower() ? fore : back; }
    const ProjectionStats& HigherClass() const { return ForegroundIsLower() ? back : fore; }

    DoubleVector axis = kDefaultAxis;
    ProjectionStats fore;
    ProjectionStats back;
};
