#include "ui/views/MaskAsAlpha.h"

#include <algorithm>

#include "core/ProgressRange.h"
#include "core/image/RowLock.h"
#include "core/image/SampleMath.h"

namespace {

using enum EPixelType;

struct MaskJob {
    const CBandedImage& source;
    // Null for the pass that copies colour only.
    const CBandedImage* mask;
    // The pixels to write and the mask's corner, both counted from the source's corner.
    RECT area;
    POINT maskCorner;
    bool multiply;
};

int ColorSamples(CPixelType type) {
    return type.SamplesPerPixel() - (type.HasAlpha() ? 1 : 0);
}

bool CanConvert(CPixelType from, CPixelType to) {
    return to.IsStorable() && to.HasAlpha() && to.EightBitTwin() != PremulBgra8 &&
           from.BitsPerChannel() == to.BitsPerChannel() && ColorSamples(from) >= ColorSamples(to);
}

// False when cancelled. `alphaOf` takes the mask's value and the source pixel's last sample.
template <class Sample, class AlphaOf>
bool WriteRows(const MaskJob& job, CBandedImage& result, CProgressRange& progress, AlphaOf alphaOf) {
    const int sourceStep = job.source.ViewType().SamplesPerPixel();
    const int maskStep = job.mask ? job.mask->ViewType().SamplesPerPixel() : 0;
    const int colorSamples = ColorSamples(result.Type());
    const RECT& area = job.area;
    progress.SetStepLength(area.bottom - area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        const CRowLock sourceRow(job.source, y, area.left);
        const CRowLock resultRow(result, y, area.left);
        const CRowLock maskRow(job.mask, y - job.maskCorner.y, area.left - job.maskCorner.x);
        const Sample* from = sourceRow.Data<Sample>();
        Sample* to = resultRow.Data<Sample>();
        for (int x = 0; x < area.right - area.left; ++x, from += sourceStep, to += colorSamples + 1) {
            std::copy_n(from, colorSamples, to);
            if (job.mask)
                to[colorSamples] = alphaOf(maskRow.Data()[x * maskStep], from[sourceStep - 1]);
        }
        if (progress.Report(y - area.top))
            return false;
    }
    return true;
}

bool ApplyMaskAsAlpha8(const MaskJob& job, CBandedImage& result, CProgressRange& progress, const Div255Table* table) {
    return WriteRows<uint8_t>(job, result, progress, [&](uint8_t mask, uint8_t alpha) {
        return job.multiply && table ? (*table)[mask * alpha] : mask;
    });
}

bool ApplyMaskAsAlpha16(const MaskJob& job, CBandedImage& result, CProgressRange& progress) {
    return WriteRows<uint16_t>(job, result, progress, [&](uint8_t mask, uint32_t alpha) {
        return job.multiply ? static_cast<uint16_t>(DivideByFullScale<8>(alpha * mask)) : WidenSample(mask);
    });
}

MaskJob PlanJob(const CBandedImage& source, const CBandedImage* mask, POINT maskOffset, bool multiply) {
    const RECT whole = {0, 0, source.Width(), source.Height()};
    RECT maskRect = mask ? mask->Bounds() : RECT{};
    OffsetRect(&maskRect, maskOffset.x - source.Bounds().left, maskOffset.y - source.Bounds().top);
    RECT overlap;
    if (!IntersectRect(&overlap, &whole, &maskRect))
        return {source, nullptr, whole, {}, false};
    const CPixelType type = source.ViewType();
    const bool straightAlpha = type.HasAlpha() && type.EightBitTwin() != PremulBgra8;
    return {source, mask, overlap, {maskRect.left, maskRect.top}, multiply && straightAlpha};
}

} // namespace

CErrorRef ApplyMaskAsAlpha(CProgressRange* progress, const CBandedImage& source, CBandedImage& destination,
                           CPixelType destinationType, const CBandedImage* mask, const Div255Table* table,
                           bool multiply, POINT maskOffset) {
    CProgressRange range(progress);
    const bool maskMatters = mask && (mask->IsValid() || destinationType.Is16Bit());
    if (!source.IsValid() || !CanConvert(source.ViewType(), destinationType) ||
        (maskMatters && !mask->ViewType().Is8Bit()))
        return ECoreError::BadArgument;

    Palette palette;
    if (destinationType == IndexedAlpha8)
        palette = source.ViewType().IsGrey() ? GreyRampPalette() : source.PaletteEntries();
    // Built aside, since the destination may be the source or the mask.
    CBandedImage result;
    if (CErrorRef error = result.Create(source.Width(), source.Height(), destinationType, nullptr, palette);
        error.Failed())
        return error.Code();
    result.SetPosition({source.Bounds().left, source.Bounds().top});

    const MaskJob job = PlanJob(source, mask, maskOffset, multiply);
    const bool finished = destinationType.Is16Bit() ? ApplyMaskAsAlpha16(job, result, range)
                                                    : ApplyMaskAsAlpha8(job, result, range, table);
    if (!finished) {
        destination.Clear();
        return ECoreError::Cancelled;
    }
    destination = std::move(result);
    return {};
}
