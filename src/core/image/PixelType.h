// The pixel types, and every question that the core asks about one.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Samples are stored in the order of the name. Packed indices start at a byte's most significant bit.
enum class EPixelType : int32_t {
    NoType = 0,
    Indexed1 = 1,
    Indexed4 = 2,
    Indexed8 = 3,
    IndexedAlpha8 = 4,
    Grey8 = 5,
    GreyAlpha8 = 6,
    Bgr8 = 7,
    Bgra8 = 8,
    PremulBgra8 = 9,
    Grey16 = 10,
    GreyAlpha16 = 11,
    Bgr16 = 12,
    Bgra16 = 13,
    PremulBgra16 = 14,
    GreyFloat = 15,
    GreyAlphaFloat = 16,
    BgrFloat = 17,
    BgraFloat = 18,
    PremulBgraFloat = 19,
};

enum class EChannel : int32_t {
    ColorNoAlpha = -3, // the three colour bytes of a Bgra8 pixel together
    NoChannel = -2,
    Blue = 0,
    Green = 1,
    Red = 2,
    Alpha = 3,
    Grey = 4,
    Index = 5,
};

// Converts to and from EPixelType freely. An unknown id answers like NoType.
class CPixelType {
    using enum EPixelType;

public:
    constexpr CPixelType(EPixelType id = NoType) : m_id(id) {}
    constexpr operator EPixelType() const { return m_id; }

    constexpr bool IsIndexed() const { return Between(Indexed1, IndexedAlpha8); }
    constexpr bool Is8Bit() const { return Between(Indexed8, PremulBgra8); }
    constexpr bool Is16Bit() const { return Between(Grey16, PremulBgra16); }
    constexpr bool IsFloat() const { return Between(GreyFloat, PremulBgraFloat); }
    constexpr bool IsStorable() const { return Between(Indexed1, PremulBgra16); }
    constexpr bool IsGrey() const { return EightBitTwin().Between(Grey8, GreyAlpha8); }
    constexpr bool HasAlpha() const { return SamplesPerPixel() == 2 || SamplesPerPixel() == 4; }

    constexpr int BitsPerChannel() const {
        if (Between(Indexed1, Indexed4))
            return m_id == Indexed1 ? 1 : 4;
        return Is8Bit() ? 8 : Is16Bit() ? 16 : IsFloat() ? 32 : 0;
    }
    constexpr int BitsPerPixel() const { return BitsPerChannel() * SamplesPerPixel(); }

    // The bytes that a run of pixels touches, a last partial one included.
    constexpr int64_t BytesFor(int64_t pixels) const { return (pixels * BitsPerPixel() + 7) / 8; }

    // The samples that are stored: an index counts as one.
    constexpr int SamplesPerPixel() const {
        switch (EightBitTwin().m_id) {
            case Indexed8:
            case Grey8: return 1;
            case IndexedAlpha8:
            case GreyAlpha8: return 2;
            case Bgr8: return 3;
            case Bgra8:
            case PremulBgra8: return 4;
            default: return 0;
        }
    }

    // The channels that a pixel stands for: an index counts as the colour of its palette entry.
    constexpr int ChannelCount() const { return SamplesPerPixel() + (IsIndexed() ? 2 : 0); }
    constexpr std::span<const EChannel> ChannelLayout() const {
        return {IsGrey() ? kGreyChannels.data() : kColorChannels.data(), static_cast<size_t>(ChannelCount())};
    }

    // Where a channel's sample lies in the stored pixel; 0 for a channel that the type lacks.
    constexpr int SampleOfChannel(EChannel channel) const {
        if (channel == EChannel::Alpha)
            return HasAlpha() ? SamplesPerPixel() - 1 : 0;
        const bool isColor = channel == EChannel::Green || channel == EChannel::Red;
        return isColor && SamplesPerPixel() >= 3 ? static_cast<int>(channel) : 0;
    }

    constexpr CPixelType EightBitTwin() const {
        constexpr int kTypesPerDepth = 5;
        if (Between(Indexed1, Indexed4))
            return Indexed8;
        return Is8Bit()    ? *this
               : Is16Bit() ? Plus(-kTypesPerDepth)
               : IsFloat() ? Plus(-2 * kTypesPerDepth)
                           : CPixelType();
    }
    constexpr CPixelType WithAlpha() const {
        if (IsIndexed())
            return IndexedAlpha8;
        return SamplesPerPixel() % 2 == 1 ? Plus(1) : *this;
    }
    constexpr CPixelType Premultiplied() const { return EightBitTwin().m_id == Bgra8 ? Plus(1) : *this; }

    // 0 to 4 for NoType and the indexed types, 5 for Bgr8, -1 for any other.
    constexpr int CompactCode() const {
        return Between(NoType, IndexedAlpha8) ? static_cast<int>(m_id) : m_id == Bgr8 ? 5 : -1;
    }

    // Writes one pixel from a colour word (0xAABBGGRR); the red byte serves as a palette index.
    // Writes nothing for packed and unknown types.
    void StoreColor(void* destination, uint32_t color) const;

    const char* Name() const;

private:
    static constexpr std::array kColorChannels{EChannel::Blue, EChannel::Green, EChannel::Red, EChannel::Alpha};
    static constexpr std::array kGreyChannels{EChannel::Grey, EChannel::Alpha};

    constexpr bool Between(EPixelType first, EPixelType last) const { return m_id >= first && m_id <= last; }
    constexpr CPixelType Plus(int step) const { return static_cast<EPixelType>(static_cast<int>(m_id) + step); }

    EPixelType m_id;
};
