// A pixel whose type is known at compile time: what the kernel templates are written over.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/image/SampleMath.h"
#include "core/rowops/RowDesc.h"

// A sample of one depth (8 or 16 bits) at another.
template <int ToBits, int FromBits>
constexpr uint32_t RescaleSample(uint32_t sample) {
    if constexpr (ToBits > FromBits)
        return WidenSample(sample);
    else if constexpr (ToBits < FromBits)
        return NarrowSample(sample);
    else
        return sample;
}

// For the types of 8 and 16 bits a sample. A palette index counts as the one "colour" of its pixel.
template <EPixelType Type>
struct RowPixel {
    static constexpr CPixelType kType = Type;
    static constexpr int kBits = kType.BitsPerChannel();
    static constexpr int kSamples = kType.SamplesPerPixel();
    static constexpr bool kHasAlpha = kType.HasAlpha();
    static constexpr bool kPremultiplied = kType.EightBitTwin() == EPixelType::PremulBgra8;
    static constexpr int kColors = kHasAlpha ? kSamples - 1 : kSamples;
    static constexpr uint32_t kMax = (1U << kBits) - 1;
    static_assert(kBits == 8 || kBits == 16);

    using Sample = std::conditional_t<kBits == 8, uint8_t, uint16_t>;

    Sample samples[kSamples];

    constexpr uint32_t operator[](int sample) const { return samples[sample]; }
    constexpr void Set(int sample, uint32_t value) { samples[sample] = static_cast<Sample>(value); }

    // A type without alpha is opaque, and stays so.
    constexpr uint32_t Alpha() const { return kHasAlpha ? samples[kSamples - 1] : kMax; }
    constexpr void SetAlpha(uint32_t alpha) {
        if constexpr (kHasAlpha)
            Set(kColors, alpha);
    }

    constexpr uint32_t Blue() const { return samples[0]; }
    constexpr uint32_t Green() const { return samples[kColors == 3 ? 1 : 0]; }
    constexpr uint32_t Red() const { return samples[kColors - 1]; }
    constexpr uint32_t Grey() const { return kColors == 3 ? GreyFromRgb(Red(), Green(), Blue()) : samples[0]; }

    // The same levels in another depth and layout; nothing is premultiplied or looked up. A grey is
    // taken at this pixel's depth, before it is rescaled.
    template <class Other>
    constexpr Other As() const {
        constexpr auto kRescale = RescaleSample<Other::kBits, kBits>;
        Other other{};
        if constexpr (Other::kColors == 1) {
            other.Set(0, kRescale(Grey()));
        } else {
            other.Set(0, kRescale(Blue()));
            other.Set(1, kRescale(Green()));
            other.Set(2, kRescale(Red()));
        }
        other.SetAlpha(kRescale(Alpha()));
        return other;
    }
};

using PixelIndexed8 = RowPixel<EPixelType::Indexed8>;
using PixelGrey8 = RowPixel<EPixelType::Grey8>;
using PixelGreyAlpha8 = RowPixel<EPixelType::GreyAlpha8>;
using PixelBgr8 = RowPixel<EPixelType::Bgr8>;
using PixelBgra8 = RowPixel<EPixelType::Bgra8>;
using PixelPremulBgra8 = RowPixel<EPixelType::PremulBgra8>;
using PixelGrey16 = RowPixel<EPixelType::Grey16>;
using PixelGreyAlpha16 = RowPixel<EPixelType::GreyAlpha16>;
using PixelBgr16 = RowPixel<EPixelType::Bgr16>;
using PixelBgra16 = RowPixel<EPixelType::Bgra16>;

// Calls `action(Dst&, const Src&)` for each pixel of the row, from first to last.
template <class Dst, class Src, class Action>
void ForEachPixel(const RowDesc& row, Action action) {
    Dst* const dst = row.dst.As<Dst>();
    const Src* const src = row.src.As<const Src>();
    const int count = row.dst.count;
    for (int i = 0; i < count; ++i)
        action(dst[i], src[i]);
}
