#include "blend/SpecialKernels.h"

#include "blend/BlendIfWeight.h"
#include "blend/BlendMath.h"
#include "blend/LayerKernel.h"
#include "blend/TonalCurves.h"
#include "core/SharedTables.h"

namespace {

constexpr auto Mix = MixSamples<TableMath>;

// The layer's alpha with opacity and blend-if.
template <class Dst, class Src>
uint32_t Strength(const LayerSettings& settings, Dst below, Src above) {
    const uint32_t opacity =
        settings.blendIf ? BlendIfWeight8(below, above, *settings.blendIf, settings.opacity) : settings.opacity;
    return PremultiplySample(above.Alpha(), opacity);
}

// 255 / alpha as a weight, and 0 for an alpha of 0.
class CAlphaReciprocals {
public:
    uint32_t operator()(uint32_t alpha) const { return alpha == 0 ? 0 : m_reciprocals[alpha]; }

private:
    const ReciprocalTable::value_type& m_reciprocals = GetReciprocalTable()[255];
};

// Combine takes the sum of both pixels' sample x alpha, and gives a premultiplied sample.
struct Dodge {
    static constexpr uint8_t kPaintLevel = 51;
    static constexpr auto Curve = DodgeCurve;

    static uint32_t Combine(uint32_t sum, uint32_t belowAlpha, uint32_t /*aboveAlpha*/) {
        return DividePremultiplied(std::min(sum, belowAlpha * 255));
    }
};

struct Burn {
    static constexpr uint8_t kPaintLevel = 204;
    static constexpr auto Curve = BurnCurve;

    static uint32_t Combine(uint32_t sum, uint32_t belowAlpha, uint32_t aboveAlpha) {
        return DividePremultiplied(sum - std::min(sum, belowAlpha * aboveAlpha));
    }
};

template <class Mode, class Dst, class Src>
uint32_t CombineChannel(Dst below, Src above, int c) {
    return Mode::Combine(below[c] * below.Alpha() + above[c] * above.Alpha(), below.Alpha(), above.Alpha());
}

template <class Mode>
struct LinearRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const LayerSettings settings(layer);
        const CAlphaReciprocals reciprocal;
        ForEachPixel<Dst, Src>(row, [&](Dst& below, Src above) {
            const uint32_t strength = Strength(settings, below, above);
            if (strength == 0) // the way through premultiplied colour would cost a translucent pixel its levels
                return;
            const uint32_t alpha = below.Alpha();
            for (int c = 0; c < Dst::kColors; ++c) {
                const uint32_t target = std::min(CombineChannel<Mode>(below, above, c), alpha);
                below.Set(c, Mix(TableMath::Divide(below[c] * alpha), target, strength) * reciprocal(alpha) >> 16);
            }
        });
    }
};

// Paints one level through the layer's alpha.
template <class Mode>
struct FlatRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const LayerSettings settings(layer);
        ForEachPixel<Dst, Src>(row, [&](Dst& below, Src paint) {
            std::fill_n(paint.samples, Src::kColors, Mode::kPaintLevel);
            const uint32_t strength = Strength(settings, below, paint);
            for (int c = 0; c < Dst::kColors; ++c)
                below.Set(c, Mix(below[c], CombineChannel<Mode>(below, paint, c), strength));
        });
    }
};

template <class Mode>
struct TonalRangeRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const LayerSettings settings(layer);
        const TonalCurve& curve = Mode::Curve(layer.m_tonalRange);
        ForEachPixel<Dst, Src>(row, [&](Dst& below, Src above) {
            const uint32_t strength = Strength(settings, below, above);
            for (int c = 0; c < Dst::kColors; ++c)
                below.Set(c, Mix(below[c], Mix(below[c], curve[below[c]], above.Alpha()), strength));
        });
    }
};

struct BehindRows {
    template <class Dst, class Src>
    static void Run(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
        const LayerSettings settings(layer);
        const CAlphaReciprocals reciprocal;
        ForEachPixel<Dst, Src>(row, [&](Dst& below, Src above) {
            const uint32_t showing = PremultiplySample(Strength(settings, below, above), 255 - below.Alpha());
            const uint32_t newAlpha = below.Alpha() + showing;
            const uint32_t weight = DividePremultiplied(reciprocal(newAlpha)); // 1 / newAlpha
            for (int c = 0; c < Dst::kColors; ++c)
                below.Set(c, ((above[c] * showing + below[c] * below.Alpha()) * weight + kHalfWeight - 1) >> 16);
            below.SetAlpha(newAlpha);
        });
    }
};

template <class Rows>
RowKernel Select(EPixelType dstType, EPixelType srcType) {
    if (ColorFamily8::Holds(dstType, srcType))
        return ColorFamily8::Kernel<Rows>;
    return GreyFamily8::Holds(dstType, srcType) ? GreyFamily8::Kernel<Rows> : nullptr;
}

template <class Mode>
RowKernel SelectToning(EPixelType dstType, EPixelType srcType, ETonalRange range) {
    return range == ETonalRange::Flat ? Select<FlatRows<Mode>>(dstType, srcType)
                                      : Select<TonalRangeRows<Mode>>(dstType, srcType);
}

} // namespace

RowKernel SelectBehindKernel(EPixelType dstType, EPixelType srcType) {
    return Select<BehindRows>(dstType, srcType);
}

RowKernel SelectLinearDodgeKernel(EPixelType dstType, EPixelType srcType) {
    return Select<LinearRows<Dodge>>(dstType, srcType);
}

RowKernel SelectLinearBurnKernel(EPixelType dstType, EPixelType srcType) {
    return Select<LinearRows<Burn>>(dstType, srcType);
}

RowKernel SelectDodgeKernel(EPixelType dstType, EPixelType srcType, ETonalRange range) {
    return SelectToning<Dodge>(dstType, srcType, range);
}

RowKernel SelectBurnKernel(EPixelType dstType, EPixelType srcType, ETonalRange range) {
    return SelectToning<Burn>(dstType, srcType, range);
}
