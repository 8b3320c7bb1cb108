// Scales an amount by what the blend-if tables say about two pixels. Two weightings exist side by side; they
// differ in their luminance and their rounding.
#pragma once

#include "blend/BlendIfRanges.h"
#include "core/rowops/RowPixel.h"

// Of the generic 8-bit and the special kernels: luminance (30 R + 59 G + 11 B) / 100, TableMath.
uint32_t BlendIfWeightColor8(PixelBgra8 below, PixelBgra8 above, const BlendIfRanges& ranges, uint32_t amount);
uint32_t BlendIfWeightGrey8(PixelGreyAlpha8 below, PixelGreyAlpha8 above, const BlendIfRanges& ranges, uint32_t amount);

// Of the Normal and the per-pair kernels: GreyFromRgb, RoundedMath. The amount may have 16 bits.
uint32_t NormalBlendIfWeightColor(PixelBgra8 below, PixelBgra8 above, const BlendIfRanges& ranges, uint32_t amount);
uint32_t NormalBlendIfWeightGrey(PixelGreyAlpha8 below, PixelGreyAlpha8 above, const BlendIfRanges& ranges,
                                 uint32_t amount);

// The same for pixels of any type; 16-bit samples are tested by their high byte.
template <class Dst, class Src>
uint32_t BlendIfWeight8(Dst below, Src above, const BlendIfRanges& ranges, uint32_t amount) {
    if constexpr (Dst::kColors == 3)
        return BlendIfWeightColor8(below.template As<PixelBgra8>(), above.template As<PixelBgra8>(), ranges, amount);
    else
        return BlendIfWeightGrey8(below.template As<PixelGreyAlpha8>(), above.template As<PixelGreyAlpha8>(), ranges,
                                  amount);
}

template <class Dst, class Src>
uint32_t NormalBlendIfWeight(Dst below, Src above, const BlendIfRanges& ranges, uint32_t amount) {
    if constexpr (Dst::kColors == 3)
        return NormalBlendIfWeightColor(below.template As<PixelBgra8>(), above.template As<PixelBgra8>(), ranges,
                                        amount);
    else
        return NormalBlendIfWeightGrey(below.template As<PixelGreyAlpha8>(), above.template As<PixelGreyAlpha8>(),
                                       ranges, amount);
}
