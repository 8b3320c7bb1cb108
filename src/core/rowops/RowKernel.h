// Row kernels, and the constant registries in which they are found by a pair of pixel types.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/image/PixelType.h"

class CRowOpDef;
struct RowDesc;

// Rewrites `row.dst.count` destination pixels, with the parameters that its definition holds.
using RowKernel = void (*)(const CRowOpDef& definition, const RowDesc& row);

// Stands wherever no kernel exists.
void NoOpRowKernel(const CRowOpDef& definition, const RowDesc& row);

enum class EKernelKind : int32_t { Plain = 0, Fast = 1 };

enum class EKernelMode : int32_t {
    KernelPlain = 0,
    KernelFast = 1,
    KernelAuto = 2, // the fast entry where there is one and the processor allows it
};

struct RowKernelEntry {
    EPixelType dstType;
    EPixelType srcType;
    RowKernel kernel;
    EKernelKind kind = EKernelKind::Plain;
};

using RowKernelRegistry = std::span<const RowKernelEntry>;

// The last entry of the wanted kind for the pair, else NoOpRowKernel; never null.
RowKernel FindRowKernel(RowKernelRegistry registry, EPixelType dstType, EPixelType srcType, EKernelMode mode);

// Builds one registry out of groups of entries, at compile time.
template <size_t... Sizes>
constexpr auto JoinEntries(const std::array<RowKernelEntry, Sizes>&... groups) {
    std::array<RowKernelEntry, (Sizes + ...)> entries{};
    auto next = entries.begin();
    ((next = std::copy(groups.begin(), groups.end(), next)), ...);
    return entries;
}
