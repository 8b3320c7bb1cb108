#include "core/ops/InvertImage.h"

#include <vector>

#include "core/ProgressRange.h"
#include "core/image/RowLock.h"

namespace {

// A row's worth of the bits to flip: all but those of alpha.
std::vector<uint8_t> FlipMask(CPixelType type, int width) {
    std::vector<uint8_t> mask(static_cast<size_t>(type.BytesFor(width)), 0xFF);
    if (type.HasAlpha()) {
        const size_t pixelBytes = type.BitsPerPixel() / 8;
        const size_t alphaOffset = pixelBytes - type.BitsPerChannel() / 8;
        for (size_t i = 0; i < mask.size(); ++i)
            if (i % pixelBytes >= alphaOffset)
                mask[i] = 0;
    }
    return mask;
}

void FlipBits(uint8_t* destination, const uint8_t* source, std::span<const uint8_t> mask) {
    for (size_t i = 0; i < mask.size(); ++i)
        destination[i] = source[i] ^ mask[i];
}

ECoreError InvertRows(const CBandedImage& source, CBandedImage& destination, CProgressRange& progress) {
    const std::vector<uint8_t> mask = FlipMask(source.ViewType(), source.Width());
    const int paddingBits = source.ViewType() == EPixelType::Indexed1 ? (8 - source.Width() % 8) % 8 : 0;
    progress.SetStepLength(source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        if (progress.Report(y))
            return ECoreError::Cancelled;
        const CRowLock from(source, y);
        const CRowLock to(destination, y);
        FlipBits(to.Data(), from.Data(), mask);
        to.Data()[mask.size() - 1] &= static_cast<uint8_t>(0xFF << paddingBits);
    }
    return ECoreError::None;
}

ECoreError InvertPalette(std::span<RGBQUAD> palette, CProgressRange& progress) {
    progress.SetStepLength(static_cast<int>(palette.size()));
    int position = 0;
    for (RGBQUAD& entry : palette) {
        if (progress.Report(position++))
            return ECoreError::Cancelled;
        entry.rgbBlue ^= 0xFF;
        entry.rgbGreen ^= 0xFF;
        entry.rgbRed ^= 0xFF;
    }
    return ECoreError::None;
}

ECoreError Invert(const CBandedImage& source, CBandedImage& destination, CProgressRange& progress) {
    const CPixelType type = source.ViewType();
    if (type.IsFloat() || type.EightBitTwin() == EPixelType::PremulBgra8)
        return ECoreError::None;
    if (type.IsIndexed() && type != EPixelType::Indexed1)
        return InvertPalette(destination.StoredPalette(), progress);
    return InvertRows(source, destination, progress);
}

} // namespace

CErrorRef InvertImage(CProgressRange* parent, const CBandedImage* source, CBandedImage* destination) {
    if (!source || !source->IsValid())
        return ECoreError::BadArgument;
    if (!destination)
        return ECoreError::OutOfMemory;
    if (!destination->IsValid())
        destination->CopyFrom(*source);
    if (!destination->IsValid())
        return ECoreError::OutOfMemory;
    if (destination->ViewType() != source->ViewType() || destination->Width() < source->Width() ||
        destination->Height() < source->Height())
        return ECoreError::BadArgument;

    CProgressRange progress(parent);
    const ECoreError result = Invert(*source, *destination, progress);
    if (result == ECoreError::Cancelled)
        destination->Clear();
    return result;
}
