#include "blend/NormalKernels.h"

#include "blend/BlendIfWeight.h"
#include "blend/LayerKernel.h"
#include "blend/OverKernels.h"
#include "core/rowops/PaletteMapper.h"
#include "core/rowops/RowOpDefRowCopy.h"

namespace {

using enum EPixelType;

// For alphas of both depths.
uint32_t ScaleByOpacity(uint32_t alpha, uint32_t opacity) {
    return DivideByFullScale<8>(alpha * opacity);
}

template <class Dst>
void NormalOverOpacityRow(const CRowOpDef& definition, const RowDesc& row) {
    const uint8_t opacity = AsLayerBlend(definition).Opacity();
    ForEachPixel<Dst, LayerPixelFor<Dst>>(row, [&](Dst& below, const LayerPixelFor<Dst>& above) {
        LayColorOverOpaque(below, above, ScaleByOpacity(above.Alpha(), opacity));
    });
}

void NormalOverIndexed8(const CRowOpDef& definition, const RowDesc& row) {
    const uint8_t opacity = AsLayerBlend(definition).Opacity();
    if (opacity == 0 || row.dst.palette.empty())
        return;
    CPaletteMapper palette(row.dst.palette);
    ForEachPixel<PixelIndexed8, PixelBgra8>(row, [&](PixelIndexed8& below, PixelBgra8 above) {
        if (above.Alpha() == 0)
            return;
        PixelBgr8 color = palette.ColorOf(below[0]);
        LayColorOverOpaque(color, above, ScaleByOpacity(above.Alpha(), opacity));
        below.Set(0, palette.IndexOf(color));
    });
}

template <class Dst, class Src>
void NormalBlendRow(const CRowOpDef& definition, const RowDesc& row) {
    const LayerSettings settings(AsLayerBlend(definition));
    // Scaling by 255 changes no 8-bit alpha, but takes 65535 to 65534.
    const bool unscaled = Dst::kBits == 16 && settings.opacity == 255 && !settings.keepDstAlpha && !settings.blendIf;
    ForEachLayerPixel<Dst, Src>(row, settings, [&](Dst& below, const Src& source, auto mayBlendIf) {
        const auto above = source.template As<LayerPixelFor<Dst>>();
        uint32_t alpha = unscaled ? above.Alpha() : ScaleByOpacity(above.Alpha(), settings.opacity);
        if (mayBlendIf && settings.blendIf)
            alpha = NormalBlendIfWeight(below, above, *settings.blendIf, alpha);
        settings.StoreAlpha(below, LayColorOver(below, above, alpha));
    });
}

template <EPixelType Dst, EPixelType Src>
constexpr RowKernelEntry kBlend{Dst, Src, NormalBlendRow<RowPixel<Dst>, RowPixel<Src>>};

constexpr std::array kNormalKernelTable{
    kCopyEntry<Bgr8>,      kCopyEntry<Bgr16>,      kBlend<GreyAlpha8, GreyAlpha8>, kBlend<GreyAlpha16, GreyAlpha16>,
    kBlend<Bgr8, Bgra8>,   kBlend<Bgr8, Bgra16>,   kBlend<Bgra8, Bgra8>,           kBlend<Bgr16, Bgra16>,
    kBlend<Bgra16, Bgra8>, kBlend<Bgra16, Bgra16>,
};

// Without blend-if, a layer over an opaque image needs no new alpha and no division.
template <class... Dst>
struct OverOpaque {
    static constexpr RowKernelEntry kIndexed{Indexed8, Bgra8, NormalOverIndexed8};
    static constexpr std::array kAtFullOpacity{
        kIndexed, RowKernelEntry{Dst::kType, Dst::kType.WithAlpha(), NormalOverRow<Dst>}...};
    static constexpr std::array kAtOtherOpacity{
        kIndexed, RowKernelEntry{Dst::kType, Dst::kType.WithAlpha(), NormalOverOpacityRow<Dst>}...};
};

} // namespace

RowKernel NormalKernelSelect(const CRowOpDefLayerBlend& layer, const RowDesc& row) {
    const auto find = [&](RowKernelRegistry registry) {
        return FindRowKernel(registry, row.dst.type, row.src.type, EKernelMode::KernelAuto);
    };

    using Over = OverOpaque<PixelBgr8, PixelBgr16, PixelGrey8, PixelGrey16>;
    const LayerSettings settings(layer);
    const RowKernel over = find(settings.opacity == 255 ? Over::kAtFullOpacity : Over::kAtOtherOpacity);
    return over != NoOpRowKernel && !settings.blendIf ? over : find(kNormalKernelTable);
}
