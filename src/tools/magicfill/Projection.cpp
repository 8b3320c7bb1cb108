#include "tools/magicfill/Projection.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

constexpr float kLowPercent = 0.01F;
constexpr float kMedianPercent = 50.0F;
constexpr float kHighPercent = 99.99F;

int LastBinBelow(const BinTable<float>& cumulative, float percent) {
    const auto firstNotBelow = std::ranges::lower_bound(cumulative, percent);
    return std::max(static_cast<int>(firstNotBelow - cumulative.begin()) - 1, 0);
}

} // namespace

ProjectionStats::ProjectionStats(const BinTable<int>& counts) {
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    if (total == 0)
        return;

    double sum = 0;
    double squares = 0;
    float percentSoFar = 0;
    for (int bin = 0; bin < kBinCount; ++bin) {
        sum += static_cast<double>(bin) * counts[bin];
        squares += static_cast<double>(bin * bin) * counts[bin];
        percent[bin] = static_cast<float>(counts[bin]) / static_cast<float>(total) * 100.0F;
        percentSoFar += percent[bin];
        cumulative[bin] = percentSoFar;
    }
    mean = sum / total;
    deviation = std::sqrt(std::abs(squares / total - mean * mean));
    lo = LastBinBelow(cumulative, kLowPercent);
    med = LastBinBelow(cumulative, kMedianPercent);
    hi = LastBinBelow(cumulative, kHighPercent);
}

AxisStats::AxisStats(const DoubleVector& direction, std::span<const ColorSample> samples) : axis(direction) {
    const CProjection projection(direction);
    BinTable<int> foreCounts{};
    BinTable<int> backCounts{};
    for (const ColorSample& sample : samples)
        ++(sample.isForeground ? foreCounts : backCounts)[projection.Bin(sample)];
    fore = ProjectionStats(foreCounts);
    back = ProjectionStats(backCounts);
}

int AxisStats::MinLo() const {
    return std::min(fore.lo, back.lo);
}

int AxisStats::MaxHi() const {
    return std::max(fore.hi, back.hi);
}

int AxisStats::MedianGap() const {
    return std::abs(fore.med - back.med);
}
