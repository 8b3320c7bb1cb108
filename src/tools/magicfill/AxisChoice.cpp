#include "tools/magicfill/AxisChoice.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Matrices with a smaller determinant are not inverted.
constexpr double kSmallestDeterminant = 0.001;

// The index of the value that is strictly larger than both others.
std::optional<int> SoleLargest(const DoubleVector& values) {
    for (int i = 0; i < 3; ++i) {
        if (values[i] > values[(i + 1) % 3] && values[i] > values[(i + 2) % 3])
            return i;
    }
    return std::nullopt;
}

struct Cloud {
    DoubleVector mean{};
    DoubleMatrix scatter{};
};

// The mean and the scatter of the samples that `belongs` accepts.
template <class Predicate>
Cloud MeasureCloud(std::span<const ColorSample> samples, Predicate belongs) {
    DoubleVector sum{};
    double count = 0;
    for (const ColorSample& sample : samples) {
        if (belongs(sample)) {
            sum = {sum[0] + sample.red, sum[1] + sample.green, sum[2] + sample.blue};
            ++count;
        }
    }

    Cloud cloud{.mean = {sum[0] / count, sum[1] / count, sum[2] / count}};
    for (const ColorSample& sample : samples) {
        if (!belongs(sample))
            continue;
        const DoubleVector offset{sample.red - cloud.mean[0], sample.green - cloud.mean[1],
                                  sample.blue - cloud.mean[2]};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                cloud.scatter[i][j] += offset[i] * offset[j];
        }
    }
    for (DoubleVector& row : cloud.scatter)
        row = {row[0] / count, row[1] / count, row[2] / count};
    return cloud;
}

DoubleVector PrincipalAxis(const DoubleMatrix& scatter) {
    const DoubleVector values = SymmetricEigenvalues3(scatter);
    const std::optional<int> largest = SoleLargest({std::abs(values[0]), std::abs(values[1]), std::abs(values[2])});
    DoubleVector axis{};
    return EigenvectorOfEigenvalue3(scatter, largest ? values[*largest] : 1.0, axis) ? axis : kDefaultAxis;
}

// within^-1 x difference, in two channels only where the scatter is flat in the third.
DoubleVector FisherDirection(const DoubleMatrix& within, const DoubleVector& difference) {
    if (std::ranges::all_of(difference, [](double component) { return std::abs(component) < 1; }))
        return {1, 1, 1};

    constexpr int kFirstChannel[] = {0, 0, 1};
    constexpr int kSecondChannel[] = {1, 2, 2};
    DoubleVector blocks{};
    for (int i = 0; i < 3; ++i)
        blocks[i] = BlockDeterminant(within, kFirstChannel[i], kSecondChannel[i]);
    const double whole = Determinant(within);

    const std::optional<int> best = SoleLargest(blocks);
    if (best && blocks[*best] > std::max(whole, kSmallestDeterminant)) {
        const DoubleVector direction = SolveBlock(within, difference, kFirstChannel[*best], kSecondChannel[*best]);
        return direction == DoubleVector{} ? difference : direction;
    }
    return whole > kSmallestDeterminant ? Solve(within, difference) : difference;
}

// Whether one range lies inside the other, more than `margin` bins from one of its ends.
bool IsDeeplyNested(const AxisStats& stats, int margin) {
    const auto nested = [margin](const ProjectionStats& inner, const ProjectionStats& outer) {
        return inner.LiesWithin(outer) && (outer.hi - inner.hi > margin || inner.lo - outer.lo > margin);
    };
    return nested(stats.back, stats.fore) || nested(stats.fore, stats.back);
}

bool IsFisherAxisDoubtful(const AxisStats& fisher, const AxisStats& principal, double withinDeterminant) {
    constexpr double kThinScatter = 100;
    constexpr int kClearGap = 50; // bins

    const int gap = fisher.MedianGap();
    return IsDeeplyNested(principal, (gap + fisher.MaxHi() - fisher.MinLo()) / 2) ||
           (withinDeterminant < kThinScatter && principal.MedianGap() > gap && gap < kClearGap);
}

// Whether the means lie at least two joint deviations apart.
bool SeparatesWell(const AxisStats& stats) {
    const double variance = stats.fore.deviation * stats.fore.deviation + stats.back.deviation * stats.back.deviation;
    return std::abs(stats.fore.mean - stats.back.mean) / std::sqrt(variance + 0.005) >= 2;
}

} // namespace

AxisStats ChooseAxis(std::span<const ColorSample> samples) {
    const Cloud fore = MeasureCloud(samples, [](const ColorSample& sample) { return sample.isForeground; });
    const Cloud back = MeasureCloud(samples, [](const ColorSample& sample) { return !sample.isForeground; });
    DoubleVector difference{};
    DoubleMatrix within{};
    for (int i = 0; i < 3; ++i) {
        difference[i] = fore.mean[i] - back.mean[i];
        for (int j = 0; j < 3; ++j)
            within[i][j] = fore.scatter[i][j] + back.scatter[i][j];
    }

    const AxisStats fisher(Normalised(FisherDirection(within, difference)), samples);
    if (SeparatesWell(fisher))
        return fisher;
    const Cloud all = MeasureCloud(samples, [](const ColorSample&) { return true; });
    const AxisStats principal(PrincipalAxis(all.scatter), samples);
    return IsFisherAxisDoubtful(fisher, principal, Determinant(within)) ? principal : fisher;
}
