// Straight-alpha "over", as the Normal layer mode and the Over composite share it.
#pragma once

#include "blend/BlendMath.h"
#include "core/rowops/RowKernel.h"

// A source pixel in the destination's depth and colour model, with its alpha.
template <class Dst>
using LayerPixelFor = RowPixel<Dst::kType.WithAlpha()>;

template <class Dst, class Src>
void StepColorTowards(Dst& below, const Src& above, uint32_t weight) {
    for (int c = 0; c < Dst::kColors; ++c)
        below.Set(c, StepTowards(below[c], above[c], weight));
}

// Lays a colour over an opaque pixel, which needs no division. An alpha of 0 weighs 0, not 1: at 16 bits the
// weight 1 would still move a sample that lies more than half the scale away by one level.
template <class Dst, class Src>
void LayColorOverOpaque(Dst& below, const Src& above, uint32_t alpha) {
    StepColorTowards(below, above, alpha == 0 ? 0 : AlphaWeight<Dst::kBits>(alpha));
}

// Lays a colour over a pixel at the given alpha, and answers the alpha of the result without storing it.
template <class Dst>
uint32_t LayColorOver(Dst& below, const LayerPixelFor<Dst>& above, uint32_t alpha) {
    const uint32_t newAlpha = CompositeAlpha<RoundedMath<Dst::kBits>>(below.Alpha(), alpha);
    StepColorTowards(below, above, ShareWeight<Dst::kBits>(alpha, newAlpha));
    return newAlpha;
}

// Over a type without alpha, at full opacity. Two kinds of definition bind it, so it reads nothing from them.
template <class Dst>
void NormalOverRow(const CRowOpDef& /*definition*/, const RowDesc& row) {
    ForEachPixel<Dst, LayerPixelFor<Dst>>(
        row, [](Dst& below, const LayerPixelFor<Dst>& above) { LayColorOverOpaque(below, above, above.Alpha()); });
}
