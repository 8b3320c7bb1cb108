#include "host/ImageFiles.h"

#include <windows.h>

#include <wincodec.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/image/SampleMath.h"
#include "platform/Com.h"

namespace {

constexpr UINT kLongestSide = INT16_MAX; // of a filter record's rectangles

void Require(HRESULT result, const char* reason) {
    if (FAILED(result))
        throw std::runtime_error(reason);
}

CComRef<IWICImagingFactory> MakeFactory() {
    CComRef<IWICImagingFactory> factory;
    Require(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.Put())),
            "the Windows Imaging Component is missing");
    return factory;
}

std::span<uint16_t> Words(std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<uint16_t*>(bytes.data()), bytes.size() / 2};
}

void SwapRedAndBlue(std::vector<uint8_t>& pixels) {
    for (size_t at = 0; at < pixels.size(); at += 4)
        std::swap(pixels[at], pixels[at + 2]);
}

// 0 for a format that is read through 8 bits.
int WordsPerPixel(const WICPixelFormatGUID& format) {
    return format == GUID_WICPixelFormat64bppRGBA   ? 4
           : format == GUID_WICPixelFormat48bppRGB  ? 3
           : format == GUID_WICPixelFormat16bppGray ? 1
                                                    : 0;
}

std::vector<uint8_t> CopyPixels(IWICBitmapSource* source, const HostLayer& layer, int pixelBytes) {
    const size_t stride = static_cast<size_t>(layer.width) * pixelBytes;
    if (stride * layer.height > UINT_MAX)
        throw std::runtime_error("it is too large");
    std::vector<uint8_t> bytes(stride * layer.height);
    Require(source->CopyPixels(nullptr, static_cast<UINT>(stride), static_cast<UINT>(bytes.size()), bytes.data()),
            "it is damaged");
    return bytes;
}

void Read8BitPixels(IWICBitmapSource* source, HostLayer& layer) {
    CComRef<IWICBitmapSource> converted;
    Require(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, source, converted.Put()),
            "its pixel format is unknown");
    layer.pixels = CopyPixels(converted.Get(), layer, 4);
    SwapRedAndBlue(layer.pixels);
}

void Read16BitPixels(IWICBitmapSource* source, int words, HostLayer& layer) {
    layer.mode = EImageMode::plugInModeRGB48;
    layer.pixels.resize(layer.RowBytes() * layer.height);
    std::vector<uint8_t> stored = CopyPixels(source, layer, 2 * words);
    const std::span from = Words(stored);
    const std::span to = Words(layer.pixels);
    for (size_t i = 0; i < to.size(); ++i) {
        const size_t plane = i % 4;
        const uint32_t sample = plane == 3 && words < 4 ? UINT16_MAX : from[i / 4 * words + plane % words];
        to[i] = static_cast<uint16_t>((sample * kFullScale16 + UINT16_MAX / 2) / UINT16_MAX);
    }
}

// In the encoder's sample order and scale.
std::vector<uint8_t> PixelsForFile(const HostLayer& layer) {
    std::vector<uint8_t> pixels = layer.pixels;
    if (!layer.Is16Bit()) {
        SwapRedAndBlue(pixels);
        return pixels;
    }
    for (uint16_t& sample : Words(pixels))
        sample = static_cast<uint16_t>((uint32_t{std::min(sample, kFullScale16)} * UINT16_MAX + kFullScale16 / 2) /
                                       kFullScale16);
    return pixels;
}

void WritePng(const HostLayer& layer, std::vector<uint8_t>& pixels, const std::wstring& path) {
    const auto write = [](HRESULT result) { Require(result, "writing failed"); };
    WICPixelFormatGUID format = layer.Is16Bit() ? GUID_WICPixelFormat64bppRGBA : GUID_WICPixelFormat32bppBGRA;

    const CComScope com;
    const CComRef<IWICImagingFactory> factory = MakeFactory();
    CComRef<IWICStream> stream;
    CComRef<IWICBitmapEncoder> encoder;
    CComRef<IWICBitmapFrameEncode> frame;
    write(factory->CreateStream(stream.Put()));
    Require(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE), "the file cannot be created");
    write(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()));
    write(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    write(encoder->CreateNewFrame(frame.Put(), nullptr));
    write(frame->Initialize(nullptr));
    write(frame->SetSize(layer.width, layer.height));
    write(frame->SetPixelFormat(&format));
    write(frame->WritePixels(layer.height, static_cast<UINT>(layer.RowBytes()), static_cast<UINT>(pixels.size()),
                             pixels.data()));
    write(frame->Commit());
    write(encoder->Commit());
}

} // namespace

HostLayer LoadLayer(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        throw std::runtime_error("there is no such file");
    const CComScope com;
    CComRef<IWICBitmapDecoder> decoder;
    Require(MakeFactory()->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, decoder.Put()),
            "it is no PNG, JPEG or TIFF picture");
    CComRef<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID format{};
    Require(decoder->GetFrame(0, frame.Put()), "it is damaged");
    Require(frame->GetSize(&width, &height), "it is damaged");
    Require(frame->GetPixelFormat(&format), "it is damaged");
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        throw std::runtime_error("a side must be 1 to 32767 pixels long");

    HostLayer layer{static_cast<int>(width), static_cast<int>(height)};
    if (const int words = WordsPerPixel(format); words != 0)
        Read16BitPixels(frame.Get(), words, layer);
    else
        Read8BitPixels(frame.Get(), layer);
    return layer;
}

void LoadSelection(const std::wstring& path, HostLayer& layer) {
    HostLayer mask = LoadLayer(path);
    if (mask.width != layer.width || mask.height != layer.height)
        throw std::runtime_error("it is not the picture's size");
    const auto level = [&](size_t sample) {
        return mask.Is16Bit() ? std::min(Words(mask.pixels)[sample] >> 7, 255) : mask.pixels[sample];
    };
    layer.selection.resize(static_cast<size_t>(layer.width) * layer.height);
    for (size_t i = 0; i < layer.selection.size(); ++i)
        layer.selection[i] = static_cast<uint8_t>(GreyFromRgb(level(4 * i), level(4 * i + 1), level(4 * i + 2)));
}

void SaveLayer(const HostLayer& layer, const std::wstring& path) {
    std::vector<uint8_t> pixels = PixelsForFile(layer);
    WritePng(layer, pixels, path);

    // Wine 8 forgets that a PNG file's 16-bit samples are big-endian, which shows when it reads them back.
    if (layer.Is16Bit() && PixelsForFile(LoadLayer(path)) != pixels) {
        for (uint16_t& sample : Words(pixels))
            sample = __builtin_bswap16(sample);
        WritePng(layer, pixels, path);
    }
}
