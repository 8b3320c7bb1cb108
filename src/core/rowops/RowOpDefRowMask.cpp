#include "core/rowops/RowOpDefRowMask.h"

#include <limits>

#include "core/image/SampleMath.h"
#include "core/rowops/RowDesc.h"

namespace {

template <class DstSample, class MaskSample>
void MaskSamples(const CRowOpDefRowMask& mask, const RowDesc& row) {
    using Limits = std::numeric_limits<MaskSample>;
    const auto [dst, src] = row;
    DstSample* const targets = dst.As<DstSample>() + dst.type.SampleOfChannel(EChannel::Alpha);
    const MaskSample* const levels = src.As<const MaskSample>() + src.type.SampleOfChannel(EChannel::Alpha);
    const int dstStride = dst.type.SamplesPerPixel();
    const int srcStride = src.type.SamplesPerPixel();
    for (int i = 0; i < dst.count; ++i) {
        uint32_t level = mask.m_invert ? Limits::max() - levels[i * srcStride] : levels[i * srcStride];
        if (mask.m_opacity != 255)
            level = DivideByFullScale<8>(level * mask.m_opacity);
        DstSample& target = targets[i * dstStride];
        target = static_cast<DstSample>(DivideByFullScale<Limits::digits>(target * level));
    }
}

} // namespace

void RowMaskKernel(const CRowOpDef& definition, const RowDesc& row) {
    if (!CRowOpDefRowMask::Serves(row.dst.type) || !CRowOpDefRowMask::Serves(row.src.type))
        return;
    constexpr decltype(&MaskSamples<uint8_t, uint8_t>) kByDepths[2][2] = {
        {MaskSamples<uint8_t, uint8_t>, MaskSamples<uint8_t, uint16_t>},
        {MaskSamples<uint16_t, uint8_t>, MaskSamples<uint16_t, uint16_t>},
    };
    kByDepths[row.dst.type.Is16Bit()][row.src.type.Is16Bit()](static_cast<const CRowOpDefRowMask&>(definition), row);
}
