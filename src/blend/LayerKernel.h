// What the layer-blend kernels have in common: their settings, and the choice of pixel types once a row.
#pragma once

#include "blend/BlendIfRanges.h"
#include "blend/RowOpDefLayerBlend.h"
#include "core/rowops/RowPixel.h"

inline const CRowOpDefLayerBlend& AsLayerBlend(const CRowOpDef& definition) {
    return static_cast<const CRowOpDefLayerBlend&>(definition);
}

// A kernel's own copy, which the compiler need not read again after each pixel that it stores.
struct LayerSettings {
    explicit LayerSettings(const CRowOpDefLayerBlend& layer)
        : opacity(layer.Opacity()),
          keepDstAlpha(layer.m_keepDstAlpha),
          blendIf(layer.m_blendIf && layer.m_blendIf->m_enabled != 0 ? layer.m_blendIf : nullptr) {}

    // Without a branch, which would keep the row loops from being vectorised.
    template <class Dst>
    void StoreAlpha(Dst& below, uint32_t alpha) const {
        below.SetAlpha(alpha - (alpha - below.Alpha()) * keepDstAlpha);
    }

    uint8_t opacity;
    uint8_t keepDstAlpha;         // 0 or 1
    const BlendIfRanges* blendIf; // null when it is off
};

// Calls `action(Dst&, const Src&, mayBlendIf)`. The last is a compile-time constant. It is false for the usual
// case, Bgra8 on Bgra8 without blend-if, which thus gets a loop of its own that calls nothing and is vectorised.
template <class Dst, class Src, class Action>
void ForEachLayerPixel(const RowDesc& row, const LayerSettings& settings, Action action) {
    const auto run = [&](auto mayBlendIf) {
        ForEachPixel<Dst, Src>(row, [&](Dst& below, const Src& above) { action(below, above, mayBlendIf); });
    };
    if constexpr (std::is_same_v<Dst, PixelBgra8> && std::is_same_v<Src, PixelBgra8>) {
        if (!settings.blendIf)
            return run(std::false_type());
    }
    run(std::true_type());
}

// The 8-bit types that one generic kernel serves in any mix.
template <class OpaquePixel, class AlphaPixel>
struct PixelFamily8 {
    static constexpr bool Holds(CPixelType type) { return type == OpaquePixel::kType || type == AlphaPixel::kType; }
    static constexpr bool Holds(CPixelType dstType, CPixelType srcType) { return Holds(dstType) && Holds(srcType); }

    // A RowKernel that runs `Rows::Run<Dst, Src>(layer, row)` for the row's own two types.
    template <class Rows>
    static void Kernel(const CRowOpDef& definition, const RowDesc& row) {
        constexpr void (*kByAlphas[2][2])(const CRowOpDefLayerBlend&, const RowDesc&) = {
            {Rows::template Run<OpaquePixel, OpaquePixel>, Rows::template Run<OpaquePixel, AlphaPixel>},
            {Rows::template Run<AlphaPixel, OpaquePixel>, Rows::template Run<AlphaPixel, AlphaPixel>},
        };
        kByAlphas[row.dst.type.HasAlpha()][row.src.type.HasAlpha()](AsLayerBlend(definition), row);
    }
};

using ColorFamily8 = PixelFamily8<PixelBgr8, PixelBgra8>;
using GreyFamily8 = PixelFamily8<PixelGrey8, PixelGreyAlpha8>;
