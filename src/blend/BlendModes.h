// The formula of each blend mode, for one sample or one colour. `Math` is the depth and rounding of the kernel
// family that uses it; opacity and alpha compositing are the kernels' business.
#pragma once

#include <algorithm>

#include "blend/BlendMath.h"
#include "core/SharedTables.h"
#include "core/color/ColorModels.h"

// ---- Separable modes: a function of the two samples

struct BlendDarken {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return below < above ? below : above;
    }
};

struct BlendLighten {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return below < above ? above : below;
    }
};

struct BlendMultiply {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return Math::Divide(below * above);
    }
};

struct BlendScreen {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return Math::kMax - Math::Divide((Math::kMax - below) * (Math::kMax - above));
    }
};

struct BlendOverlay {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        constexpr int kHalfBits = Math::kBits - 1;
        if (below <= Math::kMax / 2)
            return below * above >> kHalfBits;
        return Math::kMax - ((Math::kMax - below) * (Math::kMax - above) >> kHalfBits);
    }
};

struct BlendHardLight {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return BlendOverlay::Blend<Math>(above, below);
    }
};

struct BlendExclusion {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return Math::Divide((Math::kMax - below) * above + (Math::kMax - above) * below);
    }
};

struct BlendDifference {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above) {
        return below < above ? above - below : below - above;
    }
};

// Opacity fades the result of most modes towards the underlying sample; for Difference it dims the layer instead.
template <class Mode>
constexpr bool kOpacityScalesLayer = std::is_same_v<Mode, BlendDifference>;

// ---- Modes that weigh the alphas themselves

struct BlendAlphas {
    uint32_t below;     // of the underlying pixel
    uint32_t layer;     // of the layer pixel, with opacity and blend-if; never 0
    uint32_t composite; // of the result
};

struct BlendColorDodge {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above, BlendAlphas alphas) {
        const uint32_t belowShare = alphas.below * 255 / alphas.composite; // 8 bits at both depths
        const uint32_t dividend = below * RescaleSample<Math::kBits, 8>(belowShare);
        const uint32_t divisor = Math::kMax - Math::Divide(above * alphas.layer);
        if (dividend == 0)
            return 0;
        return divisor == 0 ? Math::kMax : std::min(dividend / divisor, Math::kMax);
    }
};

struct BlendColorBurn {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above, BlendAlphas alphas) {
        return Math::kMax - BlendColorDodge::Blend<Math>(Math::kMax - below, Math::kMax - above, alphas);
    }
};

// For 8-bit samples only. The kernel moves the underlying sample towards the result.
struct BlendSoftLight {
    template <class Math>
    static constexpr uint32_t Blend(uint32_t below, uint32_t above, uint32_t belowAlpha, const SqrtTable& roots) {
        const uint32_t base = MixSamples<Math>(128, below, belowAlpha);
        if (above > 128)
            return Math::Divide(2 * ((255 - above) * base + (above - 128) * roots[base]));
        const uint32_t square = Math::Divide(base * base);
        return Math::Divide(255 * square + 2 * above * (base - square));
    }
};

// ---- Colour-model modes: each of the three components comes from one of the two pixels

enum class ELayer { Below, Above };

template <ELayer HueFrom, ELayer ChromaFrom>
struct BlendHcy {
    static Rgb8 Blend(Rgb8 belowColor, Rgb8 aboveColor) {
        const Hcy below = RgbToHcy(belowColor.red, belowColor.green, belowColor.blue);
        const Hcy above = RgbToHcy(aboveColor.red, aboveColor.green, aboveColor.blue);
        const auto pick = [&](ELayer layer) { return layer == ELayer::Above ? above : below; };
        return HcyToRgb(pick(HueFrom).hue, pick(ChromaFrom).chroma, below.luma);
    }
};

template <ELayer HueFrom, ELayer SaturationFrom, ELayer LightnessFrom>
struct BlendHls {
    static Rgb8 Blend(Rgb8 belowColor, Rgb8 aboveColor) {
        const Hls below = RgbToHls12(belowColor.red, belowColor.green, belowColor.blue);
        const Hls above = RgbToHls12(aboveColor.red, aboveColor.green, aboveColor.blue);
        const auto pick = [&](ELayer layer) { return layer == ELayer::Above ? above : below; };
        return HlsToRgb12(pick(HueFrom).hue, pick(SaturationFrom).saturation, pick(LightnessFrom).lightness);
    }
};

using BlendHueHcy = BlendHcy<ELayer::Above, ELayer::Below>;
using BlendSaturationHcy = BlendHcy<ELayer::Below, ELayer::Above>;
using BlendColorHcy = BlendHcy<ELayer::Above, ELayer::Above>;
using BlendHueHls = BlendHls<ELayer::Above, ELayer::Below, ELayer::Below>;
using BlendSaturationHls = BlendHls<ELayer::Below, ELayer::Above, ELayer::Below>;
using BlendColorHls = BlendHls<ELayer::Above, ELayer::Above, ELayer::Below>;
using BlendLuminosityHls = BlendHls<ELayer::Below, ELayer::Below, ELayer::Above>;
