#include "core/ops/ResampleWeights.h"

#include <cstddef>

namespace {

std::array<double, 4> CubicTaps(double t) {
    const double square = t * t;
    const double cube = square * t;
    return {-t + 2 * square - cube, 1 - 2 * square + cube, t + square - cube, -square + cube};
}

std::array<double, 2> LinearTaps(double t) {
    return {1 - t, t};
}

// Products of two filters' taps, truncated. The tap at `balance` makes up for what truncation lost.
template <size_t Side>
WeightGrid<Side * Side> BuildGrid(std::array<double, Side> (*taps)(double), int total, size_t balance) {
    WeightGrid<Side * Side> grid{};
    const auto steps = static_cast<double>(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        for (size_t j = 0; j < grid.size(); ++j) {
            const auto rowTaps = taps(static_cast<double>(i) / steps);
            const auto columnTaps = taps(static_cast<double>(j) / steps);
            auto& weights = grid[i][j];
            int missing = total;
            for (size_t tap = 0; tap < weights.size(); ++tap) {
                weights[tap] = static_cast<int16_t>(rowTaps[tap / Side] * total * columnTaps[tap % Side]);
                missing -= weights[tap];
            }
            weights[balance] = static_cast<int16_t>(weights[balance] + missing);
        }
    }
    return grid;
}

std::array<CubicWeights, 256> BuildCubicTable() {
    std::array<CubicWeights, 256> table{};
    for (size_t fraction = 0; fraction < table.size(); ++fraction) {
        const auto taps = CubicTaps(static_cast<double>(fraction) / 256);
        for (size_t tap = 0; tap < taps.size(); ++tap)
            table[fraction][tap] = static_cast<int32_t>(taps[tap] * 256);
    }
    return table;
}

} // namespace

const std::array<CubicWeights, 256>& GetCubicWeightTable() {
    static const auto table = BuildCubicTable();
    return table;
}

const WeightGrid<16>& GetCubicWeightGrid() {
    constexpr size_t kTapAtFloor = 5;
    static const auto grid = BuildGrid(CubicTaps, 16384, kTapAtFloor);
    return grid;
}

const WeightGrid<4>& GetBilinearWeightGrid() {
    constexpr size_t kBottomRightTap = 3;
    static const auto grid = BuildGrid(LinearTaps, 256, kBottomRightTap);
    return grid;
}
