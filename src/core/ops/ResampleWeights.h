// Fixed-point interpolation weights. The cubic ones are the cubic convolution with a = -1,
// for the pixels at floor - 1, floor, floor + 1 and floor + 2.
#pragma once

#include <array>
#include <cstdint>

// In 1/256, summing to 256.
using CubicWeights = std::array<int32_t, 4>;

// By the position's fraction in 1/256.
const std::array<CubicWeights, 256>& GetCubicWeightTable();

// By the vertical and then the horizontal fraction in 1/32; each entry's taps run row by row.
template <int Taps>
using WeightGrid = std::array<std::array<std::array<int16_t, Taps>, 32>, 32>;

const WeightGrid<16>& GetCubicWeightGrid();   // each entry sums to 16384
const WeightGrid<4>& GetBilinearWeightGrid(); // each entry sums to 256
