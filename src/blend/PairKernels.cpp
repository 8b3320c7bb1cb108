#include "blend/PairKernels.h"

#include "blend/BlendIfWeight.h"
#include "blend/BlendModes.h"
#include "blend/LayerKernel.h"
#include "blend/OverKernels.h"

namespace {

// What the templates know about the pixel whose samples they blend.
struct PixelWeights {
    BlendAlphas alphas;
    uint32_t sourceAlpha; // the layer pixel's own
    uint32_t opacity;     // as a weight
    uint32_t layerShare;  // of the composite alpha, as a weight
    const SqrtTable& roots;
};

template <class Mode>
struct SeparableRowTemplate {
    template <int Bits>
    static uint32_t BlendSample(uint32_t below, uint32_t above, const PixelWeights& weights) {
        constexpr auto kBlend = Mode::template Blend<RoundedMath<Bits>>;
        const uint32_t blended = kOpacityScalesLayer<Mode> ? kBlend(below, above * weights.opacity >> 16)
                                                           : StepTowards(below, kBlend(below, above), weights.opacity);
        if (weights.alphas.below == 0)
            return above;
        return StepTowards(StepTowards(below, blended, AlphaWeight<Bits>(weights.sourceAlpha)),
                           StepTowards(above, blended, AlphaWeight<Bits>(weights.alphas.below)), weights.layerShare);
    }
};

template <class Mode>
struct DodgeBurnRowTemplate {
    template <int Bits>
    static uint32_t BlendSample(uint32_t below, uint32_t above, const PixelWeights& weights) {
        return Mode::template Blend<RoundedMath<Bits>>(below, above, weights.alphas);
    }
};

// Works on 8 bits at both depths.
struct SoftLightRowTemplate {
    template <int Bits>
    static uint32_t BlendSample(uint32_t below, uint32_t above, const PixelWeights& weights) {
        constexpr auto kNarrow = RescaleSample<8, Bits>;
        const uint32_t lit = BlendSoftLight::Blend<RoundedMath<8>>(kNarrow(below), kNarrow(above),
                                                                   kNarrow(weights.alphas.below), weights.roots);
        return RescaleSample<Bits, 8>(StepTowards(kNarrow(below), lit, weights.layerShare));
    }
};

template <class Template, class Dst>
void PairRow(const CRowOpDef& definition, const RowDesc& row) {
    constexpr int kBits = Dst::kBits;
    const LayerSettings settings(AsLayerBlend(definition));
    const uint32_t opacity = AlphaWeight<8>(settings.opacity);
    const SqrtTable& roots = GetSqrtTable();
    ForEachPixel<Dst, LayerPixelFor<Dst>>(row, [&](Dst& below, LayerPixelFor<Dst> above) {
        uint32_t alpha = above.Alpha() * opacity >> 16;
        if (settings.blendIf)
            alpha = NormalBlendIfWeight(below, above, *settings.blendIf, alpha);
        if (alpha == 0)
            return;
        const uint32_t newAlpha = CompositeAlpha<RoundedMath<kBits>>(below.Alpha(), alpha);
        const PixelWeights weights{
            {below.Alpha(), alpha, newAlpha}, above.Alpha(), opacity, ShareWeight<kBits>(alpha, newAlpha), roots};
        for (int c = 0; c < Dst::kColors; ++c)
            below.Set(c, Template::template BlendSample<kBits>(below[c], above[c], weights));
        settings.StoreAlpha(below, newAlpha);
    });
}

template <class Template, class... Dst>
constexpr std::array kEntries{RowKernelEntry{Dst::kType, Dst::kType.WithAlpha(), PairRow<Template, Dst>}...};

template <class Template>
constexpr auto kKernels = kEntries<Template, PixelBgr8, PixelBgra8, PixelBgr16, PixelBgra16, PixelGrey8,
                                   PixelGreyAlpha8, PixelGrey16, PixelGreyAlpha16>;

} // namespace

RowKernelRegistry GetPairKernels(ELayerBlendMode mode) {
    using enum ELayerBlendMode;
    switch (mode) {
        case Darken: return kKernels<SeparableRowTemplate<BlendDarken>>;
        case Lighten: return kKernels<SeparableRowTemplate<BlendLighten>>;
        case Multiply: return kKernels<SeparableRowTemplate<BlendMultiply>>;
        case Screen: return kKernels<SeparableRowTemplate<BlendScreen>>;
        case Overlay: return kKernels<SeparableRowTemplate<BlendOverlay>>;
        case HardLight: return kKernels<SeparableRowTemplate<BlendHardLight>>;
        case Difference: return kKernels<SeparableRowTemplate<BlendDifference>>;
        case Exclusion: return kKernels<SeparableRowTemplate<BlendExclusion>>;
        case SoftLight: return kKernels<SoftLightRowTemplate>;
        case ColorDodge: return kKernels<DodgeBurnRowTemplate<BlendColorDodge>>;
        case ColorBurn: return kKernels<DodgeBurnRowTemplate<BlendColorBurn>>;
        default: return {};
    }
}
