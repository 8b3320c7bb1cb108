// The ways in which an image gets new storage.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "core/color/ColorValue.h"
#include "core/image/BandedImage.h"
#include "core/image/ImageBand.h"

namespace {

constexpr int kRowAlignment = 128; // pixels

int64_t CeilDiv(int64_t value, int divisor) {
    return (value + divisor - 1) / divisor;
}

// Empty for a size that no built-in palette has.
Palette BuiltInPalette(int size) {
    for (const Palette palette : {TwoColorPalette(), SixteenColorPalette(), ColorCubePalette()}) {
        if (std::ssize(palette) == size)
            return palette;
    }
    return {};
}

} // namespace

CErrorRef CBandedImage::Create(int width, int height, CPixelType type, const CColorValue* fill, Palette palette,
                               int paletteCount) {
    const CSharedArray<RGBQUAD> oldPalette = m_palette; // the argument may point into it
    Clear();
    if (!type.IsStorable() || width < 1 || height < 1)
        return ECoreError::BadArgument;

    // An int counts the bits of a row, in any view; no image is larger than half the address space.
    constexpr int kMostColumns = INT_MAX / 64;
    constexpr int64_t kMostBytes = std::min<int64_t>(PTRDIFF_MAX, int64_t{1} << 40);
    const int64_t rowBytes = type.BytesFor(CeilDiv(width, kRowAlignment) * kRowAlignment);
    if (width > kMostColumns || height > INT_MAX - kBandRows || rowBytes * height > kMostBytes)
        return ECoreError::OutOfMemory;

    return CatchErrors([&] {
        CBandedImage image;
        image.m_type = image.m_viewType = type;
        image.m_bitsPerPixel = type.BitsPerPixel();
        image.m_width = width;
        image.m_height = height;
        image.m_bounds = {0, 0, width, height};
        if (type.IsIndexed())
            image.CreatePalette(palette, paletteCount);
        image.CreateBands(-static_cast<int>(rowBytes), fill == nullptr);
        if (fill)
            image.Fill(*fill);
        Swap(image);
        return CErrorRef();
    });
}

void CBandedImage::CreatePalette(Palette palette, int count) {
    const int size = 1 << m_type.BitsPerChannel();
    if (count < 0 || count > size)
        count = size;
    if (palette.empty())
        palette = BuiltInPalette(count);
    if (palette.empty())
        palette = BuiltInPalette(size);
    m_palette = std::make_shared<RGBQUAD[]>(ColorCubePalette().size());
    m_paletteCount = std::min(count, static_cast<int>(palette.size()));
    std::copy_n(palette.begin(), m_paletteCount, m_palette.get());
}

void CBandedImage::CreateBands(int stride, bool zero) {
    const auto bandCount = static_cast<int>(CeilDiv(m_height, kBandRows));
    m_bandRange = {0, 0, 1, bandCount};
    // Not a new[] inside the constructor call: GCC 12 destroys its elements twice when that call throws.
    m_bands = std::make_unique<CImageBand[]>(bandCount);
    m_rowPointers = std::make_shared<uint8_t*[]>(m_height);

    for (int band = 0; band < bandCount; ++band) {
        const int top = band * kBandRows;
        const int rows = std::min(kBandRows, m_height - top);
        m_bands[band].Allocate(rows, stride, zero);
        for (int row = 0; row < rows; ++row)
            m_rowPointers[top + row] = m_bands[band].TopRow() + ptrdiff_t{row} * stride;
    }
}

CErrorRef CBandedImage::CreateLike(int width, int height, const CBandedImage& other, EViewAccess access,
                                   const CColorValue* fill) {
    const CBandedImage model = other; // the other may be this image
    Create(width, height, model.m_type, fill, model.PaletteEntries());
    TakeViewOf(model, access);
    OffsetRect(&m_bounds, model.m_bounds.left, model.m_bounds.top);
    return {};
}

CErrorRef CBandedImage::CreateFromBuffer(const ImageBufferDesc& buffer) {
    if (!buffer.type.IsStorable() || buffer.width < 1 || buffer.height < 1 || !buffer.pixels || buffer.stride == 0)
        return ECoreError::BadArgument;
    const CSharedArray<CImageBand> oldBands = m_bands; // the buffer may be one of them
    if (CErrorRef error = Create(buffer.width, buffer.height, buffer.type, nullptr, buffer.palette); error.Failed())
        return error.Code();
    for (int row = 0; row < buffer.height; ++row)
        std::memcpy(Row(row), buffer.Row(row), static_cast<size_t>(buffer.type.BytesFor(buffer.width)));
    return {};
}

CErrorRef CBandedImage::CopyFrom(const CBandedImage& other) {
    if (!other.IsValid())
        return ECoreError::BadArgument;
    if (&other == this)
        return {};
    return CatchErrors([&] {
        CBandedImage copy;
        copy.Create(other.Width(), other.Height(), other.m_viewType, nullptr, other.PaletteEntries());
        FlushRowBuffers();
        CopyImagePixels(copy, other);
        copy.m_bounds = other.m_bounds;
        Swap(copy);
        return CErrorRef();
    });
}

CErrorRef CBandedImage::Make(int width, int height, CPixelType type, const CColorValue* fill) {
    if (!IsValid() || m_viewType != type || Width() != width || Height() != height)
        return Create(width, height, type, fill);
    return CatchErrors([&] {
        Fill(fill ? *fill : CColorValue(0, 0, 0, type.HasAlpha() ? 0 : 255));
        return CErrorRef();
    });
}

CErrorRef CBandedImage::MakeGrey8(int width, int height, const CColorValue* fill) {
    return Make(width, height, EPixelType::Grey8, fill);
}

CErrorRef CBandedImage::MakeGreyAlpha8(int width, int height, const CColorValue* fill) {
    return Make(width, height, EPixelType::GreyAlpha8, fill);
}

CErrorRef CBandedImage::MakeBgr8(int width, int height, const CColorValue* fill) {
    return Make(width, height, EPixelType::Bgr8, fill);
}

CErrorRef CBandedImage::MakeBgra8(int width, int height, const CColorValue* fill) {
    return Make(width, height, EPixelType::Bgra8, fill);
}
