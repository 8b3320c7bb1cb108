// Reading a pixel's alpha at either depth, and scaling a row by an opacity.
#pragma once

#include <cstdint>

#include "core/image/PixelType.h"
#include "core/image/SampleMath.h"

// Any depth other than 8 means 16.
template <class Sample, int Position>
constexpr int AlphaOf(const void* pixel, int depth) {
    const Sample alpha = static_cast<const Sample*>(pixel)[Position];
    if constexpr (sizeof(Sample) == 1)
        return depth == 8 ? alpha : WidenSample(alpha);
    else
        return depth == 8 ? NarrowSample(alpha) : alpha;
}

constexpr auto AlphaOfGreyAlpha8 = AlphaOf<uint8_t, 1>;
constexpr auto AlphaOfGreyAlpha16 = AlphaOf<uint16_t, 1>;
constexpr auto AlphaOfBgra8 = AlphaOf<uint8_t, 3>;
constexpr auto AlphaOfBgra16 = AlphaOf<uint16_t, 3>;

constexpr int OpaqueAlpha(const void* /*pixel*/, int depth) {
    return depth == 8 ? 255 : 65535;
}

// Rows of 4-byte pixels; the opacity runs from 0 to 255.
using OpacityRow = void (*)(uint8_t* row, int count, int opacity);
void ScaleAlphaByOpacity(uint8_t* row, int count, int opacity);
void ScaleBgraByOpacity(uint8_t* row, int count, int opacity);

// Null for types other than Bgra8 and PremulBgra8.
OpacityRow SelectOpacityRow(CPixelType type);
