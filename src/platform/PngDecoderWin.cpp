#include "platform/PngDecoder.h"

#include <windows.h>

#include <wincodec.h>

#include <climits>

#include "platform/Com.h"

namespace {

// The header chunk always comes first, so the colour type has a fixed place in the file.
constexpr size_t kColorTypeOffset = 25;
constexpr uint8_t kColorTypeHasColor = 2;
constexpr uint8_t kColorTypeHasAlpha = 4;

// Deflate shrinks data 1032 times at most, and a pixel takes at least one bit.
constexpr uint64_t kMostPixelsPerFileByte = 1032 * 8;

CComRef<IWICFormatConverter> OpenAsBgra(IWICImagingFactory& factory, std::span<const uint8_t> file) {
    CComRef<IWICStream> stream;
    CComRef<IWICBitmapDecoder> decoder;
    CComRef<IWICBitmapFrameDecode> frame;
    CComRef<IWICFormatConverter> converter;
    const bool opened =
        SUCCEEDED(factory.CreateStream(stream.Put())) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size()))) &&
        SUCCEEDED(factory.CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.Put())) &&
        SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, frame.Put())) && SUCCEEDED(factory.CreateFormatConverter(converter.Put())) &&
        SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom));
    return opened ? converter : CComRef<IWICFormatConverter>();
}

// A damaged header must not make us allocate gigabytes.
bool IsPlausible(UINT width, UINT height, size_t fileSize) {
    const uint64_t pixels = uint64_t{width} * height;
    return pixels > 0 && pixels <= fileSize * kMostPixelsPerFileByte &&
           pixels <= INT_MAX / DecodedPicture::kBytesPerPixel;
}

bool HasTransparentPixel(std::span<const uint8_t> pixels) {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += DecodedPicture::kBytesPerPixel) {
        if (pixels[alpha] != UINT8_MAX)
            return true;
    }
    return false;
}

} // namespace

std::optional<DecodedPicture> DecodePng(std::span<const uint8_t> file) {
    if (file.size() <= kColorTypeOffset)
        return std::nullopt;

    const CComScope com;
    CComRef<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.PutVoid())))
        return std::nullopt;

    const CComRef<IWICFormatConverter> source = OpenAsBgra(*factory.Get(), file);
    UINT width = 0;
    UINT height = 0;
    if (!source || FAILED(source->GetSize(&width, &height)) || !IsPlausible(width, height, file.size()))
        return std::nullopt;

    const UINT rowBytes = width * DecodedPicture::kBytesPerPixel;
    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(size_t{rowBytes} * height);
    if (FAILED(source->CopyPixels(nullptr, rowBytes, rowBytes * height, picture.pixels.data())))
        return std::nullopt;

    const uint8_t colorType = file[kColorTypeOffset];
    picture.isGrey = (colorType & kColorTypeHasColor) == 0;
    picture.hasAlpha = (colorType & kColorTypeHasAlpha) != 0 || HasTransparentPixel(picture.pixels);
    return picture;
}
