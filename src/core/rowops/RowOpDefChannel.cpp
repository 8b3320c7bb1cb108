#include "core/rowops/RowOpDefChannel.h"

#include "core/SharedTables.h"
#include "core/rowops/RowOpDefRowCopy.h"
#include "core/rowops/RowPixel.h"
#include "core/rowops/RowPrimitives.h"

namespace {

using enum EPixelType;

template <class Pixel, class Definition>
bool WantsStraightColor(const Definition& definition) {
    return Pixel::kPremultiplied && !definition.m_raw && definition.m_channel != EChannel::Alpha;
}

template <class Src>
void GetChannelRow(const CRowOpDef& definition, const RowDesc& row) {
    using Sample = typename Src::Sample;
    const auto& get = static_cast<const CRowOpDefChannelGet&>(definition);
    const int sample = Src::kType.SampleOfChannel(get.m_channel);
    if (get.m_channel == EChannel::Alpha && !Src::kHasAlpha) {
        std::fill_n(row.dst.As<Sample>(), row.dst.count, Src::kMax);
    } else if (WantsStraightColor<Src>(get)) {
        const UnpremultiplyTable& table = GetUnpremultiplyTable();
        ForEachPixel<PixelGrey8, PixelPremulBgra8>(
            row, [&](PixelGrey8& out, PixelPremulBgra8 in) { out.Set(0, table[in.Alpha()][in[sample]]); });
    } else {
        CopyStrided(row.dst.As<Sample>(), 1, row.src.As<const Sample>() + sample, Src::kSamples, row.dst.count);
    }
}

template <class Dst>
void SetChannelRow(const CRowOpDef& definition, const RowDesc& row) {
    using Sample = typename Dst::Sample;
    const auto& set = static_cast<const CRowOpDefChannelSet&>(definition);
    if (set.m_channel == EChannel::Alpha && !Dst::kHasAlpha)
        return;
    const bool straight = WantsStraightColor<Dst>(set);
    if (straight)
        row.UnpremultiplyDst();
    CopyStrided(row.dst.As<Sample>() + Dst::kType.SampleOfChannel(set.m_channel), Dst::kSamples,
                row.src.As<const Sample>(), 1, row.dst.count);
    if (straight)
        row.PremultiplyDst();
}

template <EPixelType Grey, EPixelType... Sources>
constexpr std::array kGets{RowKernelEntry{Grey, Sources, GetChannelRow<RowPixel<Sources>>}...};

template <EPixelType Grey, EPixelType... Destinations>
constexpr std::array kSets{RowKernelEntry{Destinations, Grey, SetChannelRow<RowPixel<Destinations>>}...};

constexpr auto kChannelGetRegistry = JoinEntries(std::array{kCopyEntry<Grey8>},                                     //
                                                 kGets<Grey8, IndexedAlpha8, GreyAlpha8, Bgr8, Bgra8, PremulBgra8>, //
                                                 kGets<Grey16, Grey16, GreyAlpha16, Bgr16, Bgra16>);

constexpr auto kChannelSetRegistry = JoinEntries(std::array{kCopyEntry<Grey8>, kCopyEntry<Grey16>},                 //
                                                 kSets<Grey8, IndexedAlpha8, GreyAlpha8, Bgr8, Bgra8, PremulBgra8>, //
                                                 kSets<Grey16, GreyAlpha16, Bgr16, Bgra16>);

} // namespace

RowKernel CRowOpDefChannelGet::FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const {
    return FindRowKernel(kChannelGetRegistry, dstType, srcType, mode);
}

RowKernel CRowOpDefChannelSet::FindKernel(EPixelType dstType, EPixelType srcType, EKernelMode mode) const {
    return FindRowKernel(kChannelSetRegistry, dstType, srcType, mode);
}
