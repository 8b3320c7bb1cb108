#include "core/image/Dib.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/memory/BinAccessor.h"

using enum EPixelType;

namespace {

bool IsGreyRamp(Palette colors) {
    return std::ranges::equal(colors, GreyRampPalette(), [](RGBQUAD a, RGBQUAD b) {
        return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
    });
}

// 16 bits are an index and an alpha, never a 5-5-5 colour.
CPixelType TypeOfBitCount(int bitCount) {
    for (const CPixelType type : {Indexed1, Indexed4, Indexed8, IndexedAlpha8, Bgr8, Bgra8}) {
        if (type.BitsPerPixel() == bitCount)
            return type;
    }
    return NoType;
}

// An 8-bit index over the grey ramp is a grey, unless the caller asks for the index.
CPixelType ChooseType(CPixelType stored, Palette colors, CPixelType wanted) {
    const CPixelType grey = stored == Indexed8 ? Grey8 : stored == IndexedAlpha8 ? GreyAlpha8 : NoType;
    const CPixelType natural = grey != NoType && IsGreyRamp(colors) ? grey : stored;
    if (wanted == NoType)
        return natural;
    const bool matches = wanted == stored || wanted == natural || (stored == Bgra8 && wanted == PremulBgra8);
    return matches ? wanted : CPixelType();
}

} // namespace

CErrorRef CBandedImage::CreateFromDib(std::span<const uint8_t> dib, CPixelType type) {
    BITMAPINFOHEADER header;
    if (dib.size() < sizeof header)
        return ECoreError::BadArgument;
    std::memcpy(&header, dib.data(), sizeof header);
    const CPixelType stored = TypeOfBitCount(header.biBitCount);
    if (header.biSize < sizeof header || header.biCompression != BI_RGB || stored == NoType || header.biWidth < 0 ||
        header.biHeight == INT_MIN)
        return ECoreError::BadArgument;

    // The colour table always has its full size.
    const size_t colorCount = stored.IsIndexed() ? size_t{1} << stored.BitsPerChannel() : 0;
    const uint64_t pixelsAt = uint64_t{header.biSize} + colorCount * sizeof(RGBQUAD);
    const int64_t rowBytes = DibRowBytes(header.biWidth, header.biBitCount);
    const int height = std::abs(header.biHeight);
    if (rowBytes > INT_MAX || pixelsAt + static_cast<uint64_t>(rowBytes) * height > dib.size())
        return ECoreError::BadArgument;

    const Palette colors(reinterpret_cast<const RGBQUAD*>(dib.data() + header.biSize), colorCount);
    const Palette used =
        colors.first(header.biClrUsed == 0 ? colorCount : std::min<size_t>(header.biClrUsed, colorCount));
    type = ChooseType(stored, colors, type);
    if (type == NoType)
        return ECoreError::BadArgument;
    if (header.biWidth == 0 || height == 0)
        return Create(1, 1, type, nullptr, used);

    uint8_t* pixels = const_cast<uint8_t*>(dib.data()) + pixelsAt; // only read
    ImageBufferDesc rows{type, header.biWidth, height, pixels, static_cast<int>(rowBytes), used};
    if (header.biHeight > 0) {
        rows.pixels = rows.Row(height - 1);
        rows.stride = -rows.stride;
    }
    return CreateFromBuffer(rows);
}

CErrorRef CBandedImage::CreateFromBin(IBinAccessor* buffer, CPixelType type) {
    const BinHandle bin = BinHandle::Adopt(buffer);
    if (!bin)
        return ECoreError::BadArgument;
    const uint8_t* bytes = LockBin(bin);
    if (!bytes)
        return ECoreError::OutOfMemory;
    const ECoreError result = CreateFromDib({bytes, static_cast<size_t>(bin->GetSize())}, type).Code();
    UnlockBin(bin);
    return result;
}
