#include "tools/magicfill/TransferCurve.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLeastLikelihood = 0.000001F;
constexpr float kMostLikelihood = 0.999999F;
constexpr float kEvenOdds = 0.5F;

// exp(-scale x depth^exponent), where the depth is that of Depth().
struct Curve {
    float At(double depth) const { return static_cast<float>(std::exp(-std::pow(depth, exponent) * scale)); }

    double scale = 1;
    double exponent = 1;
};

double Width(const CurveThresholds& thresholds) {
    return thresholds.upperBin - thresholds.lowerBin;
}

// The first whole bin above the lower threshold.
int FirstInnerBin(const CurveThresholds& thresholds) {
    return static_cast<int>(thresholds.lowerBin) + 1;
}

// 0 at the background's threshold, 1 at the foreground's.
double RelativePosition(const CurveThresholds& thresholds, int bin) {
    const double fromLower = (bin - thresholds.lowerBin) / Width(thresholds);
    return thresholds.foregroundIsLower ? 1 - fromLower : fromLower;
}

// 0 at the foreground's threshold, without limit towards the background's.
double Depth(const CurveThresholds& thresholds, int bin) {
    return std::log(1 / RelativePosition(thresholds, bin));
}

void Widen(CurveThresholds& thresholds, double bins) {
    thresholds.lowerBin -= bins;
    thresholds.upperBin += bins;
}

// The single-precision functions of the C run-times differ in their last bit; these results do not.
float LogOfFloat(float value) {
    return static_cast<float>(std::log(static_cast<double>(value)));
}

// Only 0 / 0 has no answer. A whole that rounding has taken just below 0 still gives a likelihood, after clamping.
float Share(float part, float whole) {
    const float share = part / whole;
    return std::isnan(share) ? kEvenOdds : share;
}

// A likelihood of the foreground for every bin: `inside` from threshold to threshold, constant beyond.
template <class Function>
BinTable<float> Tabulate(const CurveThresholds& thresholds, float below, float above, Function inside) {
    BinTable<float> table{};
    for (int bin = 0; bin < kBinCount; ++bin) {
        float likelihood = below;
        if (bin >= static_cast<int>(thresholds.lowerBin))
            likelihood = bin > static_cast<int>(thresholds.upperBin) ? above : inside(bin);
        table[bin] = std::clamp(likelihood, kLeastLikelihood, kMostLikelihood);
    }
    return table;
}

// Sets the thresholds of overlapping classes with different medians, and returns their likelihoods.
BinTable<float> SpanOverlap(const AxisStats& stats, CurveThresholds& thresholds) {
    const ProjectionStats& low = stats.LowerClass();
    const ProjectionStats& high = stats.HigherClass();
    thresholds.lowerBin = std::min<double>(low.med + low.deviation, high.lo);
    thresholds.upperBin = std::max<double>(low.hi, high.med - high.deviation);

    const BinTable<float>& fore = stats.fore.cumulative;
    const BinTable<float>& back = stats.back.cumulative;
    if (thresholds.foregroundIsLower)
        return Tabulate(thresholds, 1, 0, [&](int bin) { return Share(100 - fore[bin], back[bin] + 100 - fore[bin]); });
    return Tabulate(thresholds, 0, 1, [&](int bin) { return Share(fore[bin], fore[bin] + 100 - back[bin]); });
}

// The same for classes with one median.
BinTable<float> SpanBothRanges(const AxisStats& stats, CurveThresholds& thresholds) {
    thresholds.lowerBin = stats.MinLo();
    thresholds.upperBin = stats.MaxHi();
    if (Width(thresholds) < 1) {
        thresholds.lowerBin = std::max(thresholds.lowerBin - 2, 0.0);
        thresholds.upperBin = std::min(thresholds.upperBin + 2, kBinCount - 1.0);
        return Tabulate(thresholds, 0, 1,
                        [&](int bin) { return static_cast<float>(RelativePosition(thresholds, bin)); });
    }

    const ProjectionStats& fore = stats.fore;
    const ProjectionStats& back = stats.back;
    // Beyond the ranges, the class that reaches further wins.
    const auto byLead = [](int foreLead) { return foreLead == 0 ? kEvenOdds : static_cast<float>(foreLead > 0); };
    return Tabulate(thresholds, byLead(back.lo - fore.lo), byLead(fore.hi - back.hi),
                    [&](int bin) { return Share(fore.percent[bin], fore.percent[bin] + back.percent[bin]); });
}

// Least squares on the double-logarithmic scale, where the curve is a straight line. Too few bins give
// a curve that is not a number: it then passes one half nowhere.
Curve FitCurve(const CurveThresholds& thresholds, const BinTable<float>& likelihoods) {
    double sumX = 0;
    double sumY = 0;
    double sumXX = 0;
    double sumXY = 0;
    for (int bin = FirstInnerBin(thresholds); bin < thresholds.upperBin; ++bin) {
        const double x = std::log(Depth(thresholds, bin));
        const double y = LogOfFloat(-LogOfFloat(likelihoods[bin]));
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    const double count = Width(thresholds) - 1;
    const double determinant = count * sumXX - sumX * sumX;
    return {.scale = std::exp((sumY * sumXX - sumXY * sumX) / determinant),
            .exponent = (count * sumXY - sumY * sumX) / determinant};
}

// The last bin that is still on the lower class's side of one half, or else the middle one.
int CrossingBin(const CurveThresholds& thresholds, const Curve& curve) {
    int crossing = static_cast<int>(std::trunc((thresholds.upperBin + thresholds.lowerBin) * 0.5 + 0.5));
    for (int bin = FirstInnerBin(thresholds); bin < thresholds.upperBin; ++bin) {
        const float value = curve.At(Depth(thresholds, bin));
        if (thresholds.foregroundIsLower ? value >= kEvenOdds : value <= kEvenOdds)
            crossing = bin;
    }
    return crossing;
}

} // namespace

CurveThresholds FindThresholds(const AxisStats& stats) {
    CurveThresholds thresholds{.foregroundIsLower = stats.ForegroundIsLower()};
    Curve curve;
    if (stats.RangesOverlap()) {
        const BinTable<float> likelihoods =
            stats.MedianGap() > 0 ? SpanOverlap(stats, thresholds) : SpanBothRanges(stats, thresholds);
        if (Width(thresholds) > 0 && Width(thresholds) < 3)
            Widen(thresholds, 1);
        if (std::abs(Width(thresholds)) < 1)
            Widen(thresholds, 2);
        curve = FitCurve(thresholds, likelihoods);
    } else {
        const ProjectionStats& low = stats.LowerClass();
        const ProjectionStats& high = stats.HigherClass();
        thresholds.lowerBin = low.med + low.deviation;
        thresholds.upperBin = high.med - high.deviation;
    }
    if (Width(thresholds) > 0)
        thresholds.crossing = std::clamp(RelativePosition(thresholds, CrossingBin(thresholds, curve)), 0.0, 1.0);
    return thresholds;
}

BinTable<uint8_t> BuildAlphaTable(const CurveThresholds& thresholds, double exponent) {
    CurveThresholds clamped = thresholds;
    clamped.lowerBin = std::clamp<double>(thresholds.lowerBin, 0, kBinCount);
    clamped.upperBin = std::clamp<double>(thresholds.upperBin, 0, kBinCount);
    // A crossing of 0 or 1 makes the scale 0 or infinite, which is a hard step at one threshold.
    const Curve curve{.scale = -std::log(0.5) / std::pow(std::log(1 / thresholds.crossing), exponent),
                      .exponent = exponent};

    BinTable<uint8_t> alphas{};
    for (int bin = 0; bin < kBinCount; ++bin) {
        if (bin >= static_cast<int>(clamped.upperBin)) {
            alphas[bin] = clamped.foregroundIsLower ? 0 : 255;
        } else if (bin < FirstInnerBin(clamped)) {
            alphas[bin] = clamped.foregroundIsLower ? 255 : 0;
        } else {
            const float value = curve.At(Depth(clamped, bin));
            alphas[bin] = std::isnan(value) ? 0 : static_cast<uint8_t>(value * 255.0);
        }
    }
    return alphas;
}
