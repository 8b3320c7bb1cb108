#include "blend/GenericKernels8.h"

#include "blend/BlendIfWeight.h"
#include "blend/BlendModes.h"
#include "blend/LayerKernel.h"

namespace {

constexpr auto Divide = TableMath::Divide;
constexpr auto Mix = MixSamples<TableMath>;

// In this family only a positive switch turns blend-if on.
struct Settings : LayerSettings {
    explicit Settings(const CRowOpDefLayerBlend& layer) : LayerSettings(layer) {
        if (blendIf && blendIf->m_enabled < 0)
            blendIf = nullptr;
    }

    // The opacity at one pixel, before the layer's own alpha.
    template <class Dst, class Src>
    uint8_t OpacityAt(const Dst& below, const Src& above) const {
        return blendIf ? BlendIfWeight8(below, above, *blendIf, opacity) : opacity;
    }

    // The layer's effective alpha, for the modes that apply blend-if last.
    template <class Dst, class Src>
    uint32_t AlphaAt(const Dst& below, const Src& above) const {
        const uint32_t alpha = Divide(above.Alpha() * opacity);
        return blendIf ? BlendIfWeight8(below, above, *blendIf, alpha) : alpha;
    }
};

template <class Pixel>
Rgb8 ColorOf(Pixel pixel) {
    return {.red = pixel.samples[2], .green = pixel.samples[1], .blue = pixel.samples[0]};
}

PixelBgr8 PixelOf(Rgb8 color) {
    return {color.blue, color.green, color.red};
}

template <class Dst, class Src>
void CopyColor(Dst& to, Src from) {
    for (int c = 0; c < Dst::kColors; ++c)
        to.Set(c, from[c]);
}

template <class Dst, class Src>
void MixColor(Dst& below, const Src& above, uint32_t weight) {
    for (int c = 0; c < Dst::kColors; ++c)
        below.Set(c, MixByWeight(below[c], above[c], weight));
}

// Each pixel shows the blended colour where the other one covers it, and its own elsewhere; then the layer is
// laid over the underlying pixel. `blended(c)` gives a channel of that colour. Free of branches, so that the
// row loop can be vectorised.
template <class Dst, class Src, class Blended>
void CompositeBlended(Dst& below, const Src& above, uint32_t opacity, const Settings& settings, Blended blended) {
    const uint32_t alpha = Divide(above.Alpha() * opacity);
    const uint32_t coverage = above.Alpha() * (alpha != 0);
    const uint32_t newAlpha = CompositeAlpha<TableMath>(below.Alpha(), alpha);
    const uint32_t weight = ShareWeight<8>(alpha, newAlpha);
    for (int c = 0; c < Dst::kColors; ++c) {
        const uint32_t sample = blended(c);
        below.Set(c, MixByWeight(Mix(below[c], sample, coverage), Mix(above[c], sample, below.Alpha()), weight));
    }
    settings.StoreAlpha(below, newAlpha);
}

template <class Mode>
struct SeparableRows {
    static uint32_t BlendSample(uint32_t below, uint32_t above, uint32_t opacity) {
        if constexpr (kOpacityScalesLayer<Mode>)
            return Mode::template Blend<TableMath>(below, Divide(above * opacity));
        else
            return Mix(below, Mode::template Blend<TableMath>(below, above), opacity);
    }

    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const Settings settings(layer);
        ForEachLayerPixel<Dst, Src>(row, settings, [&](Dst& below, const Src& above, auto mayBlendIf) {
            const uint32_t opacity = mayBlendIf ? settings.OpacityAt(below, above) : settings.opacity;
            CompositeBlended(below, above, opacity, settings,
                             [&](int c) { return BlendSample(below[c], above[c], opacity); });
        });
    }
};

template <class Mode>
struct ColorModelRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const Settings settings(layer);
        ForEachPixel<Dst, Src>(row, [&](Dst& below, const Src& above) {
            const uint32_t opacity = settings.OpacityAt(below, above);
            if (Divide(above.Alpha() * opacity) == 0)
                return;
            const PixelBgr8 color = PixelOf(Mode::Blend(ColorOf(below), ColorOf(above)));
            CompositeBlended(below, above, opacity, settings, [&](int c) { return Mix(below[c], color[c], opacity); });
        });
    }
};

template <class Mode>
struct InPlaceRows {
    static uint32_t BlendSample(uint32_t below, uint32_t above, BlendAlphas alphas, const SqrtTable& roots) {
        if constexpr (std::is_same_v<Mode, BlendSoftLight>) {
            const uint32_t lit = BlendSoftLight::Blend<TableMath>(below, above, alphas.below, roots);
            const uint32_t weight = ShareWeight<8>(alphas.layer, alphas.composite);
            return (lit * weight + below * (kFullWeight - weight)) >> 16;
        } else {
            return Mode::template Blend<TableMath>(below, above, alphas);
        }
    }

    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const Settings settings(layer);
        const SqrtTable& roots = GetSqrtTable();
        ForEachPixel<Dst, Src>(row, [&](Dst& below, const Src& above) {
            const uint32_t alpha = Divide(above.Alpha() * settings.OpacityAt(below, above));
            if (alpha == 0)
                return;
            const BlendAlphas alphas{below.Alpha(), alpha, CompositeAlpha<TableMath>(below.Alpha(), alpha)};
            for (int c = 0; c < Dst::kColors; ++c)
                below.Set(c, BlendSample(below[c], above[c], alphas, roots));
            settings.StoreAlpha(below, alphas.composite);
        });
    }
};

struct NormalRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const Settings settings(layer);
        ForEachPixel<Dst, Src>(row, [&](Dst& below, const Src& above) {
            const uint32_t alpha = settings.AlphaAt(below, above);
            const uint32_t newAlpha = CompositeAlpha<TableMath>(below.Alpha(), alpha);
            MixColor(below, above, ShareWeight<8>(alpha, newAlpha));
            settings.StoreAlpha(below, newAlpha);
        });
    }
};

struct LuminosityHcyRows {
    template <class Pixel>
    static Hcy HcyOf(Pixel pixel) {
        return RgbToHcy(pixel.Red(), pixel.Green(), pixel.Blue());
    }

    // Hue and chroma take after the layer only where the underlying pixel lets it through.
    template <class Dst, class Src>
    static PixelBgr8 Blend(const Dst& below, const Src& above, uint32_t alpha) {
        const uint32_t uncovered = Divide((255 - below.Alpha()) * alpha);
        Dst mixed = below;
        MixColor(mixed, above, ShareWeight<8>(uncovered, below.Alpha() + uncovered));
        const Hcy tint = HcyOf(mixed);
        const uint32_t remaining = Divide((255 - alpha) * below.Alpha());
        const uint32_t luma = (HcyOf(below).luma * remaining + HcyOf(above).luma * alpha) / (remaining + alpha);
        return PixelOf(HcyToRgb(tint.hue, tint.chroma, luma));
    }

    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const Settings settings(layer);
        ForEachPixel<Dst, Src>(row, [&](Dst& below, const Src& above) {
            const uint32_t alpha = settings.AlphaAt(below, above);
            if (alpha == 0)
                return;
            CopyColor(below, below.Alpha() == 0 ? above.template As<PixelBgr8>() : Blend(below, above, alpha));
            settings.StoreAlpha(below, CompositeAlpha<TableMath>(below.Alpha(), alpha));
        });
    }
};

struct DissolveRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const Settings settings(layer);
        // Unsigned, so that negative positions wrap into the table too.
        const auto& noise = GetNoiseTable()[(static_cast<uint32_t>(row.dst.y) + layer.m_dissolveOffsetY) % kNoiseSide];
        uint32_t column = static_cast<uint32_t>(row.dst.x) + layer.m_dissolveOffsetX;
        ForEachPixel<Dst, Src>(row, [&](Dst& below, const Src& above) {
            const uint32_t alpha = settings.AlphaAt(below, above);
            if (alpha != 0 && alpha >= noise[column % kNoiseSide]) {
                CopyColor(below, above);
                settings.StoreAlpha(below, 255);
            }
            column += layer.m_dissolveStep;
        });
    }
};

template <class Rows>
RowKernel ColorOrGrey(bool color) {
    return color ? ColorFamily8::Kernel<Rows> : GreyFamily8::Kernel<Rows>;
}

template <class Rows>
RowKernel ColorOnly(bool color) {
    return color ? ColorFamily8::Kernel<Rows> : NoOpRowKernel;
}

} // namespace

RowKernel SelectBlendRowFn(ELayerBlendMode mode, EPixelType dstType) {
    using enum ELayerBlendMode;
    const bool color = ColorFamily8::Holds(dstType);
    switch (mode) {
        case Normal: return ColorOrGrey<NormalRows>(color);
        case Dissolve: return ColorOrGrey<DissolveRows>(color);
        case Darken: return ColorOrGrey<SeparableRows<BlendDarken>>(color);
        case Lighten: return ColorOrGrey<SeparableRows<BlendLighten>>(color);
        case Multiply: return ColorOrGrey<SeparableRows<BlendMultiply>>(color);
        case Screen: return ColorOrGrey<SeparableRows<BlendScreen>>(color);
        case Overlay: return ColorOrGrey<SeparableRows<BlendOverlay>>(color);
        case HardLight: return ColorOrGrey<SeparableRows<BlendHardLight>>(color);
        case Difference: return ColorOrGrey<SeparableRows<BlendDifference>>(color);
        case Exclusion: return ColorOrGrey<SeparableRows<BlendExclusion>>(color);
        case SoftLight: return ColorOrGrey<InPlaceRows<BlendSoftLight>>(color);
        case ColorDodge: return ColorOrGrey<InPlaceRows<BlendColorDodge>>(color);
        case ColorBurn: return ColorOrGrey<InPlaceRows<BlendColorBurn>>(color);
        case HueHcy: return ColorOnly<ColorModelRows<BlendHueHcy>>(color);
        case SaturationHcy: return ColorOnly<ColorModelRows<BlendSaturationHcy>>(color);
        case ColorHcy: return ColorOnly<ColorModelRows<BlendColorHcy>>(color);
        case LuminosityHcy: return ColorOnly<LuminosityHcyRows>(color);
        case Hue: return ColorOnly<ColorModelRows<BlendHueHls>>(color);
        case Saturation: return ColorOnly<ColorModelRows<BlendSaturationHls>>(color);
        case Color: return ColorOnly<ColorModelRows<BlendColorHls>>(color);
        case Luminosity: return ColorOnly<ColorModelRows<BlendLuminosityHls>>(color);
        default: return NoOpRowKernel;
    }
}
