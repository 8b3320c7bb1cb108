#include "core/image/ViewConverters.h"

#include <algorithm>

#include "core/image/PackedRows.h"
#include "core/image/SampleMath.h"

using enum EPixelType;

namespace {

// Between the unindexed layouts of 1 to 4 bytes; an index travels like a grey.
template <int To, int From>
void Convert(const CBandedImage& /*image*/, uint8_t* __restrict to, const uint8_t* __restrict from, int count) {
    for (int i = 0; i < count; ++i, to += To, from += From) {
        if constexpr (To >= 3) {
            for (int c = 0; c < 3; ++c)
                to[c] = from[From >= 3 ? c : 0];
        } else if constexpr (From >= 3) {
            to[0] = static_cast<uint8_t>(GreyFromRgb(from[2], from[1], from[0]));
        } else {
            to[0] = from[0];
        }
        if constexpr (To % 2 == 0)
            to[To - 1] = From % 2 == 0 ? from[From - 1] : 255;
    }
}

template <int Bits>
void Unpack(const CBandedImage& /*image*/, uint8_t* to, const uint8_t* from, int count) {
    for (int i = 0; i < count; ++i)
        to[i] = PackedPixel<Bits>(from, i);
}

template <int Bits>
void Pack(const CBandedImage& /*image*/, uint8_t* to, const uint8_t* from, int count) {
    for (int i = 0; i < count; ++i)
        SetPackedPixel<Bits>(to, i, from[i]);
}

// From pixels of Bits bits; 16 means an index and an alpha.
template <int To, int Bits>
void LookUpColors(const CBandedImage& image, uint8_t* to, const uint8_t* from, int count) {
    const RGBQUAD* palette = image.StoredPalette().data();
    for (int i = 0; i < count; ++i, to += To) {
        const RGBQUAD color = palette[Bits == 16 ? from[2 * i] : PackedPixel<std::min(Bits, 8)>(from, i)];
        to[0] = color.rgbBlue;
        to[1] = color.rgbGreen;
        to[2] = color.rgbRed;
        if constexpr (To == 4)
            to[3] = Bits == 16 ? from[2 * i + 1] : 255;
    }
}

void Premultiply(const CBandedImage& /*image*/, uint8_t* to, const uint8_t* from, int count) {
    PremultiplyPixels<4>(to, from, count);
}

void Unpremultiply(const CBandedImage& /*image*/, uint8_t* to, const uint8_t* from, int count) {
    UnpremultiplyPixels<4>(to, from, count);
}

template <int PixelBytes>
void ReadChannel(const CBandedImage& image, uint8_t* __restrict to, const uint8_t* __restrict from, int count) {
    from += image.ChannelOffset();
    for (int i = 0; i < count; ++i)
        to[i] = from[i * PixelBytes];
}

template <int PixelBytes>
void WriteChannel(const CBandedImage& image, uint8_t* __restrict to, const uint8_t* __restrict from, int count) {
    to += image.ChannelOffset();
    for (int i = 0; i < count; ++i)
        to[i * PixelBytes] = from[i];
}

void WriteColorKeepingAlpha(const CBandedImage& /*image*/, uint8_t* to, const uint8_t* from, int count) {
    for (int i = 0; i < count; ++i)
        std::copy_n(from + 3 * i, 3, to + 4 * i);
}

template <EPixelType Storage, EPixelType View>
constexpr ViewConversion LayoutView() {
    constexpr int kStored = CPixelType(Storage).SamplesPerPixel();
    constexpr int kSeen = CPixelType(View).SamplesPerPixel();
    return {Storage, View, Convert<kSeen, kStored>, Convert<kStored, kSeen>};
}

template <EPixelType Storage, EPixelType View>
constexpr ViewConversion PaletteView() {
    return {Storage, View, LookUpColors<CPixelType(View).SamplesPerPixel(), CPixelType(Storage).BitsPerPixel()>,
            nullptr};
}

template <EPixelType Storage>
constexpr ViewConversion ChannelView(EChannel channel, EPixelType view = Grey8) {
    constexpr int kStored = CPixelType(Storage).SamplesPerPixel();
    return {Storage, view, ReadChannel<kStored>, WriteChannel<kStored>, channel};
}

constexpr ViewConversion kTypeViews[] = {
    {Indexed1, Indexed8, Unpack<1>, Pack<1>},
    {Indexed4, Indexed8, Unpack<4>, Pack<4>},
    PaletteView<Indexed1, Bgr8>(),
    PaletteView<Indexed1, Bgra8>(),
    PaletteView<Indexed4, Bgr8>(),
    PaletteView<Indexed4, Bgra8>(),
    PaletteView<Indexed8, Bgr8>(),
    PaletteView<Indexed8, Bgra8>(),
    PaletteView<IndexedAlpha8, Bgra8>(),
    LayoutView<Indexed8, IndexedAlpha8>(),
    LayoutView<IndexedAlpha8, Indexed8>(),
    LayoutView<Grey8, GreyAlpha8>(),
    LayoutView<Grey8, Bgr8>(),
    LayoutView<Grey8, Bgra8>(),
    LayoutView<GreyAlpha8, Bgra8>(),
    LayoutView<Bgr8, Grey8>(),
    LayoutView<Bgr8, GreyAlpha8>(),
    LayoutView<Bgr8, Bgra8>(),
    LayoutView<Bgra8, GreyAlpha8>(),
    LayoutView<Bgra8, Bgr8>(),
    {Bgra8, PremulBgra8, Premultiply, Unpremultiply},
    {PremulBgra8, Bgra8, Unpremultiply, Premultiply},
};

constexpr ViewConversion kChannelViews[] = {
    ChannelView<IndexedAlpha8>(EChannel::Index, Indexed8),
    ChannelView<IndexedAlpha8>(EChannel::Alpha),
    ChannelView<GreyAlpha8>(EChannel::Grey),
    ChannelView<GreyAlpha8>(EChannel::Alpha),
    ChannelView<Bgr8>(EChannel::Blue),
    ChannelView<Bgr8>(EChannel::Green),
    ChannelView<Bgr8>(EChannel::Red),
    ChannelView<Bgra8>(EChannel::Blue),
    ChannelView<Bgra8>(EChannel::Green),
    ChannelView<Bgra8>(EChannel::Red),
    ChannelView<Bgra8>(EChannel::Alpha),
    {Bgra8, Bgr8, Convert<3, 4>, WriteColorKeepingAlpha, EChannel::ColorNoAlpha},
};

} // namespace

const ViewConversion* FindTypeView(CPixelType storage, CPixelType view) {
    for (const ViewConversion& candidate : kTypeViews) {
        if (candidate.storage == storage && candidate.view == view)
            return &candidate;
    }
    return nullptr;
}

const ViewConversion* FindChannelView(CPixelType storage, EChannel channel) {
    for (const ViewConversion& candidate : kChannelViews) {
        if (candidate.storage == storage && candidate.channel == channel)
            return &candidate;
    }
    return nullptr;
}

const std::array<std::array<uint8_t, 256>, 256>& RoundedUnpremultiplyTable() {
    static const auto table = [] {
        std::array<std::array<uint8_t, 256>, 256> entries{};
        for (int alpha = 1; alpha < 256; ++alpha) {
            for (int color = 0; color < 256; ++color)
                entries[alpha][color] = static_cast<uint8_t>(std::min(255, (255 * color + alpha / 2) / alpha));
        }
        return entries;
    }();
    return table;
}

template <int Samples>
void PremultiplyPixels(uint8_t* destination, const uint8_t* source, int count) {
    for (int i = 0; i < count * Samples; i += Samples) {
        const uint8_t alpha = source[i + Samples - 1];
        for (int c = 0; c < Samples - 1; ++c)
            destination[i + c] = PremultiplySample(source[i + c], alpha);
        destination[i + Samples - 1] = alpha;
    }
}

template <int Samples>
void UnpremultiplyPixels(uint8_t* destination, const uint8_t* source, int count) {
    const auto& table = RoundedUnpremultiplyTable();
    for (int i = 0; i < count * Samples; i += Samples) {
        const uint8_t alpha = source[i + Samples - 1];
        const bool keep = Samples == 2 && alpha == 0; // a transparent grey stays, a transparent colour is cleared
        for (int c = 0; c < Samples - 1; ++c)
            destination[i + c] = keep ? source[i + c] : table[alpha][source[i + c]];
        destination[i + Samples - 1] = alpha;
    }
}

template void PremultiplyPixels<2>(uint8_t*, const uint8_t*, int);
template void PremultiplyPixels<4>(uint8_t*, const uint8_t*, int);
template void UnpremultiplyPixels<2>(uint8_t*, const uint8_t*, int);
template void UnpremultiplyPixels<4>(uint8_t*, const uint8_t*, int);
