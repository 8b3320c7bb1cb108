#include "ui/Pictures.h"

#include <algorithm>
#include <array>
#include <optional>

#include "framework/Dpi.h"
#include "framework/Resources.h"
#include "platform/PngDecoder.h"

namespace {

constexpr const wchar_t* kPictureType = L"PNG";
constexpr const wchar_t* kDoubleSizeType = L"PNG2X";
constexpr int kPixelBytes = DecodedPicture::kBytesPerPixel;
constexpr int kAlpha = 3;

// A new pixel's extent along one axis, in units that make an old pixel `newCount` long.
struct Footprint {
    int64_t begin;
    int64_t end;
    int64_t oldPixel;

    Footprint(int index, int oldCount, int newCount)
        : begin(int64_t{index} * oldCount), end(begin + oldCount), oldPixel(newCount) {}

    int First() const { return static_cast<int>(begin / oldPixel); }
    int Last() const { return static_cast<int>((end - 1) / oldPixel); }
    int64_t Overlap(int index) const {
        return std::min(end, (index + 1) * oldPixel) - std::max(begin, index * oldPixel);
    }
};

// Colours count by their alpha, so that what hides under transparent pixels leaves no fringe.
void AverageInto(uint8_t* pixel, const DecodedPicture& picture, const Footprint& across, const Footprint& down) {
    std::array<int64_t, kPixelBytes> sums = {};
    for (int y = down.First(); y <= down.Last(); ++y) {
        for (int x = across.First(); x <= across.Last(); ++x) {
            const uint8_t* old = &picture.Row(y)[x * kPixelBytes];
            const int64_t weight = down.Overlap(y) * across.Overlap(x) * old[kAlpha];
            for (int channel = 0; channel < kAlpha; ++channel)
                sums[channel] += weight * old[channel];
            sums[kAlpha] += weight;
        }
    }
    const int64_t area = int64_t{picture.width} * picture.height;
    for (int channel = 0; channel < kPixelBytes; ++channel) {
        const int64_t total = channel == kAlpha ? area : std::max<int64_t>(sums[kAlpha], 1);
        pixel[channel] = static_cast<uint8_t>((sums[channel] + total / 2) / total);
    }
}

DecodedPicture Rescale(const DecodedPicture& picture, int fromDpi, int toDpi) {
    DecodedPicture scaled = picture;
    if (fromDpi == toDpi)
        return scaled;
    scaled.width = std::max(1, MulDiv(picture.width, toDpi, fromDpi));
    scaled.height = std::max(1, MulDiv(picture.height, toDpi, fromDpi));
    scaled.pixels.resize(size_t{kPixelBytes} * scaled.width * scaled.height);
    uint8_t* pixel = scaled.pixels.data();
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x, pixel += kPixelBytes)
            AverageInto(pixel, picture, {x, picture.width, scaled.width}, {y, picture.height, scaled.height});
    }
    return scaled;
}

bool LoadRescaled(std::span<const uint8_t> file, int fromDpi, int toDpi, CBandedImage& image) {
    const std::optional<DecodedPicture> picture = DecodePng(file);
    if (picture)
        ImageFromPicture(Rescale(*picture, fromDpi, toDpi), image);
    return picture.has_value();
}

} // namespace

void ImageFromPicture(const DecodedPicture& picture, CBandedImage& image) {
    const EPixelType greyType = picture.hasAlpha ? EPixelType::GreyAlpha8 : EPixelType::Grey8;
    const EPixelType colorType = picture.hasAlpha ? EPixelType::Bgra8 : EPixelType::Bgr8;
    const int colorBytes = picture.isGrey ? 1 : 3;

    CBandedImage fresh;
    fresh.Create(picture.width, picture.height, picture.isGrey ? greyType : colorType);
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* source = picture.Row(y).data();
        uint8_t* destination = fresh.Row(y);
        for (int x = 0; x < picture.width; ++x, source += kPixelBytes) {
            destination = std::copy_n(source, colorBytes, destination);
            if (picture.hasAlpha)
                *destination++ = source[kAlpha];
        }
    }
    image = std::move(fresh);
}

ECoreError LoadPngResource(UINT id, CBandedImage& image) {
    return LoadPngResourceForDpi(id, kDesignDpi, image);
}

ECoreError LoadPngResourceForDpi(UINT id, int dpi, CBandedImage& image) {
    const ResourceBytes file = FindResourceBytes(id, kPictureType);
    if (file.empty())
        return ECoreError::ResourceMissing;

    if (dpi <= kDesignDpi || !LoadRescaled(FindResourceBytes(id, kDoubleSizeType), 2 * kDesignDpi, dpi, image))
        LoadRescaled(file, kDesignDpi, dpi, image);
    return ECoreError::None;
}
