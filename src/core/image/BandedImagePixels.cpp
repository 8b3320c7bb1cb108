// Filling, copying and premultiplying the pixels of a whole image.
#include <array>
#include <cstring>

#include "core/color/ColorValue.h"
#include "core/image/BandedImage.h"
#include "core/image/PackedRows.h"
#include "core/image/RawBuffer.h"
#include "core/image/RowLock.h"
#include "core/image/ViewConverters.h"

using enum EPixelType;

namespace {

using PixelBytes = std::array<uint8_t, 8>;

// As the colour gives its samples: not premultiplied. Throws when the colour has no such form.
PixelBytes PixelOfColor(const CColorValue& color, CPixelType type, Palette palette) {
    PixelBytes pixel{};
    if (type.IsIndexed()) {
        color.GetIndexAlphaBytes(pixel[0], pixel[1], palette);
    } else if (type.Is16Bit()) {
        std::array<int, 4> samples{};
        color.GetRgba16(samples[2], samples[1], samples[0], samples[3]);
        if (type.IsGrey()) {
            color.GetGrey16(samples[0]);
            samples[1] = samples[3];
        }
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto word = static_cast<uint16_t>(samples[i]);
            std::memcpy(&pixel[2 * i], &word, sizeof word);
        }
    } else if (type.IsGrey()) {
        color.GetGreyAlphaPixel(pixel.data());
    } else {
        color.GetBgra(pixel.data(), palette);
    }
    return pixel;
}

using InPlaceKernel = void (*)(uint8_t* destination, const uint8_t* source, int count);

bool ApplyToAlphaPixels(const CBandedImage& image, InPlaceKernel greyKernel, InPlaceKernel colorKernel) {
    if (image.HasView() || (image.Type() != GreyAlpha8 && image.Type().Premultiplied() != PremulBgra8))
        return false;
    const InPlaceKernel kernel = image.Type().IsGrey() ? greyKernel : colorKernel;
    for (int row = 0; row < image.Height(); ++row)
        kernel(image.Row(row), image.Row(row), image.Width());
    return true;
}

// Fails for a rectangle that is empty or reaches outside the image.
bool CropInside(CBandedImage& crop, const CBandedImage& image, RECT rect) {
    if (rect.left < 0 || rect.top < 0 || rect.right > image.Width() || rect.bottom > image.Height() ||
        IsRectEmpty(&rect))
        return false;
    OffsetRect(&rect, image.Bounds().left, image.Bounds().top);
    return !crop.CropView(image, rect).Failed();
}

} // namespace

void CBandedImage::Fill(const CColorValue& color) {
    if (!IsValid())
        return;
    const PixelBytes pixel = PixelOfColor(color, m_viewType, PaletteEntries());
    const int pixelBytes = m_viewType.BitsPerPixel() / 8;
    if (pixelBytes == 0) {
        FillPacked(pixel[0]);
        return;
    }
    const CRowLock first(*this, 0);
    FillPattern(first.Data(), pixel.data(), pixelBytes, Width());
    for (int row = 1; row < Height(); ++row)
        std::memcpy(CRowLock(*this, row).Data(), first.Data(), static_cast<size_t>(pixelBytes) * Width());
}

// The bytes at either end may hold pixels of the image that this one was cut from.
void CBandedImage::FillPacked(uint8_t index) {
    const int firstBit = BitInByte(0);
    const int rowBytes = (firstBit + Width() + 7) / 8;
    for (int row = 0; row < Height(); ++row) {
        if (m_type == Indexed4)
            FillNibbleRun(index, Row(row), m_origin.x, Width());
        else
            (index != 0 ? SetBitRun : ClearBitRun)(Row(row), firstBit, rowBytes, Width());
    }
}

CErrorRef CopyImagePixels(CBandedImage& destination, const CBandedImage& source) {
    if (!destination.IsValid() || !destination.HasSameSize(source) || destination.ViewType() != source.ViewType())
        return ECoreError::BadArgument;

    const int rowBits = source.Width() * source.ViewType().BitsPerPixel();
    // Within one storage, no row may be overwritten before it is read.
    const bool upwards = destination.SharesStorageWith(source) && destination.m_origin.y > source.m_origin.y;
    for (int i = 0; i < source.Height(); ++i) {
        const int row = upwards ? source.Height() - 1 - i : i;
        if (source.ViewType().BitsPerPixel() < 8)
            CopyBitRun(destination.Row(row), destination.BitInByte(0), source.Row(row), source.BitInByte(0), rowBits);
        else
            std::memmove(CRowLock(destination, row).Data(), CRowLock(source, row).Data(), rowBits / 8);
    }
    return {};
}

CErrorRef CBandedImage::CopyRectFrom(const CBandedImage& source, const RECT& sourceRect, const RECT& destinationRect) {
    CBandedImage from;
    CBandedImage to;
    if (!CropInside(from, source, sourceRect) || !CropInside(to, *this, destinationRect))
        return ECoreError::BadArgument;
    return CopyImagePixels(to, from);
}

bool CBandedImage::Premultiply() {
    return ApplyToAlphaPixels(*this, PremultiplyPixels<2>, PremultiplyPixels<4>);
}

bool CBandedImage::Unpremultiply() {
    return ApplyToAlphaPixels(*this, UnpremultiplyPixels<2>, UnpremultiplyPixels<4>);
}
