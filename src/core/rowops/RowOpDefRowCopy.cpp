#include "core/rowops/RowOpDefRowCopy.h"

#include "core/SharedTables.h"
#include "core/rowops/PaletteMapper.h"
#include "core/rowops/RowPixel.h"

namespace {

using enum EPixelType;

template <class Pixel>
void StorePremultiplied(Pixel& out, const Pixel& straight) {
    for (int c = 0; c < Pixel::kColors; ++c)
        out.Set(c, DivideByFullScale<Pixel::kBits>(straight[c] * straight.Alpha()));
    out.SetAlpha(straight.Alpha());
}

PixelBgra16 Unpremultiplied(PixelBgra16 pixel) {
    constexpr uint32_t kMax = PixelBgra16::kMax;
    const uint32_t alpha = pixel.Alpha();
    for (int c = 0; c < PixelBgra16::kColors; ++c)
        pixel.Set(c, alpha == 0 ? 0 : pixel[c] < alpha ? pixel[c] * kMax / alpha : kMax);
    return pixel;
}

template <class Pixel>
void UnpremultiplyRow8(const RowDesc& row) {
    const UnpremultiplyTable& table = GetUnpremultiplyTable();
    ForEachPixel<Pixel, Pixel>(row, [&](Pixel& out, Pixel in) {
        for (int c = 0; c < Pixel::kColors; ++c)
            out.Set(c, table[in.Alpha()][in[c]]);
        out.SetAlpha(in.Alpha());
    });
}

// Premultiplying happens at the destination's depth, unpremultiplying at the greater of the two.
template <class Dst, class Src>
void ConvertSamples(const RowDesc& row) {
    if constexpr (Src::kPremultiplied && Src::kBits == 8 && Dst::kBits == 8) {
        UnpremultiplyRow8<Dst>(row);
    } else {
        ForEachPixel<Dst, Src>(row, [](Dst& out, const Src& in) {
            if constexpr (Src::kPremultiplied)
                out = Unpremultiplied(in.template As<PixelBgra16>()).template As<Dst>();
            else if constexpr (Dst::kPremultiplied)
                StorePremultiplied(out, in.template As<Dst>());
            else
                out = in.template As<Dst>();
        });
    }
}

// The three busiest conversions move whole words, which is several times as fast as moving bytes.

uint32_t LoadWord(const void* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

void StoreWord(void* bytes, uint32_t word) {
    std::memcpy(bytes, &word, sizeof word);
}

// A word reaches one byte beyond a 3-byte pixel, so the last pixel goes the plain way.
template <class Dst, class Src>
void ConvertColorWords(const RowDesc& row) {
    Dst* const dst = row.dst.As<Dst>();
    const Src* const src = row.src.As<const Src>();
    const int last = row.dst.count - 1;
    for (int i = 0; i < last; ++i)
        StoreWord(dst + i, LoadWord(src + i) | 0xFF000000);
    if (last >= 0)
        dst[last] = src[last].template As<Dst>();
}

template <>
void ConvertSamples<PixelBgra8, PixelBgr8>(const RowDesc& row) {
    ConvertColorWords<PixelBgra8, PixelBgr8>(row);
}

template <>
void ConvertSamples<PixelBgr8, PixelBgra8>(const RowDesc& row) {
    ConvertColorWords<PixelBgr8, PixelBgra8>(row);
}

template <>
void ConvertSamples<PixelPremulBgra8, PixelBgra8>(const RowDesc& row) {
    ForEachPixel<PixelPremulBgra8, PixelBgra8>(row, [](PixelPremulBgra8& out, const PixelBgra8& in) {
        const uint32_t word = LoadWord(&in);
        const auto scaled = [&](int shift) -> uint32_t {
            return MultiplySamples(word >> shift & 0xFF, word >> 24) << shift;
        };
        StoreWord(&out, scaled(0) | scaled(8) | scaled(16) | (word & 0xFF000000));
    });
}

template <class Dst, EPixelType SrcType>
void ExpandIndices(const RowDesc& row) {
    constexpr int kIndexBits = CPixelType(SrcType).BitsPerPixel();
    const CPaletteMapper palette(row.src.palette);
    if constexpr (kIndexBits < 8) {
        const int start = row.src.PackedStart();
        for (int i = 0; i < row.dst.count; ++i)
            row.dst.As<Dst>()[i] = palette.ColorOf(PackedPixel<kIndexBits>(row.src.row, start + i)).template As<Dst>();
    } else {
        ForEachPixel<Dst, RowPixel<SrcType>>(row, [&](Dst& out, RowPixel<SrcType> in) {
            out = palette.ColorOf(in[0]).template As<Dst>();
            out.SetAlpha(RescaleSample<Dst::kBits, 8>(in.Alpha()));
        });
    }
}

template <EPixelType DstType, class Src>
void LookUpIndices(const RowDesc& row) {
    constexpr int kIndexBits = CPixelType(DstType).BitsPerPixel();
    CPaletteMapper palette(row.dst.palette);
    if constexpr (kIndexBits < 8) {
        const int start = row.dst.PackedStart();
        for (int i = 0; i < row.dst.count; ++i) {
            const Src& in = row.src.As<const Src>()[i];
            SetPackedPixel<kIndexBits>(row.dst.row, start + i, palette.IndexOf(in.template As<PixelBgr8>()));
        }
    } else {
        ForEachPixel<RowPixel<DstType>, Src>(row, [&](RowPixel<DstType>& out, const Src& in) {
            out.Set(0, palette.IndexOf(in.template As<PixelBgr8>()));
            out.SetAlpha(RescaleSample<8, Src::kBits>(in.Alpha()));
        });
    }
}

template <EPixelType Dst, EPixelType Src>
void ConvertRow(const CRowOpDef& /*definition*/, const RowDesc& row) {
    if constexpr (CPixelType(Dst).IsIndexed() == CPixelType(Src).IsIndexed())
        ConvertSamples<RowPixel<Dst>, RowPixel<Src>>(row);
    else if constexpr (CPixelType(Src).IsIndexed())
        ExpandIndices<RowPixel<Dst>, Src>(row);
    else
        LookUpIndices<Dst, RowPixel<Src>>(row);
}

// The entries of one destination type: its own copy, and the conversions from these sources.
template <EPixelType Dst, EPixelType... Sources>
constexpr std::array kInto{kCopyEntry<Dst>, RowKernelEntry{Dst, Sources, ConvertRow<Dst, Sources>}...};

constexpr auto kRowCopyRegistry =
    JoinEntries(kInto<Indexed1, Bgr8, Bgra8, Bgr16, Bgra16>,                                    //
                kInto<Indexed4, Bgr8, Bgra8, Bgr16, Bgra16>,                                    //
                kInto<Indexed8, IndexedAlpha8, Bgr8, Bgra8, Bgr16, Bgra16>,                     //
                kInto<IndexedAlpha8, Indexed8, Bgra8, Bgra16>,                                  //
                kInto<Grey8, GreyAlpha8, Grey16, Bgr8, Bgra8, Bgr16, Bgra16>,                   //
                kInto<GreyAlpha8, Grey8, GreyAlpha16, Bgra8, Bgra16>,                           //
                kInto<Bgr8, Indexed1, Indexed4, Indexed8, Grey8, Bgra8, Grey16, Bgr16, Bgra16>, //
                kInto<Bgra8, Indexed1, Indexed4, Indexed8, IndexedAlpha8, Grey8, GreyAlpha8, Bgr8, PremulBgra8, Grey16,
                      GreyAlpha16, Bgr16, Bgra16, PremulBgra16>,                                //
                kInto<PremulBgra8, Bgra8, Bgra16>,                                              //
                kInto<Grey16, Grey8, Bgr8, Bgra8, GreyAlpha16, Bgr16, Bgra16>,                  //
                kInto<GreyAlpha16, GreyAlpha8, Bgra8, Grey16, Bgra16>,                          //
                kInto<Bgr16, Indexed1, Indexed4, Indexed8, Grey8, Bgr8, Bgra8, Grey16, Bgra16>, //
                kInto<Bgra16, Indexed1, Indexed4, Indexed8, IndexedAlpha8, Grey8, GreyAlpha8, Bgr8, Bgra8, PremulBgra8,
                      Grey16, GreyAlpha16, Bgr16, PremulBgra16>, //
                kInto<PremulBgra16, Bgra8, Bgra16>);
static_assert(kRowCopyRegistry.size() == 96);

RowDesc InPlace(uint8_t* row, int count) {
    return {.dst = {.count = count, .row = row}, .src = {.count = count, .row = row}};
}

} // namespace

RowKernelRegistry GetRowCopyRegistry() {
    return kRowCopyRegistry;
}

void PremultiplyBgra8Row(uint8_t* row, int count) {
    ConvertSamples<PixelPremulBgra8, PixelBgra8>(InPlace(row, count));
}

void UnpremultiplyBgra8Row(uint8_t* row, int count) {
    UnpremultiplyRow8<PixelBgra8>(InPlace(row, count));
}

void UnpremultiplyGreyAlpha8Row(uint8_t* row, int count) {
    UnpremultiplyRow8<PixelGreyAlpha8>(InPlace(row, count));
}
