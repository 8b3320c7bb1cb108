// Starting and stopping the imaging core, and the lookup tables that its kernels share.
#pragma once

#include <array>
#include <cstdint>

#include "core/ErrorResult.h"

constexpr int kNoiseSide = 128;

using Div255Table = std::array<uint8_t, 255 * 255 + 1>;                     // [x] = (x + 128) / 255
using NoiseTable = std::array<std::array<uint8_t, kNoiseSide>, kNoiseSide>; // [y][x], 0 to 253
using SqrtTable = std::array<uint8_t, 256>;                                 // [i] = floor(sqrt(i / 255) * 255)
using ReciprocalTable = std::array<std::array<uint32_t, 256>, 256>;         // [o][i] = (o * 65536 + i / 2) / i, i > 0
using UnpremultiplyTable = std::array<std::array<uint8_t, 256>, 256>;       // [a][c] = min(255, c * 255 / a)

enum class ESharedTable : int32_t { Div255 = 0, Reciprocal = 1, Sqrt = 2, Noise = 3 };

// Lends the core a table that outlives it.
using SharedTableSupplier = const void* (*)(ESharedTable table);

ECoreError StartImagingCore(SharedTableSupplier supplier = nullptr);
ECoreError StopImagingCore();

// False when the supplier lacks a table.
bool InitSharedTables(SharedTableSupplier supplier = nullptr);
bool FreeSharedTables();

// Never missing: without a supplied table these give the core's own, started or not. Fetch once a row.
const Div255Table& GetDiv255Table();
const NoiseTable& GetNoiseTable();
const SqrtTable& GetSqrtTable();
const ReciprocalTable& GetReciprocalTable();
const UnpremultiplyTable& GetUnpremultiplyTable();
