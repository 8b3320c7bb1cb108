#include "shell/HostPixels.h"

#include <algorithm>

using enum EImageMode;

namespace {

constexpr uint8_t FromHost(uint8_t sample) {
    return sample;
}

constexpr uint8_t FromHost(uint16_t sample) {
    return static_cast<uint8_t>(std::min(sample >> 7, 255));
}

void ToHost(uint8_t& sample, uint8_t level) {
    sample = level;
}

void ToHost(uint16_t& sample, uint8_t level) {
    sample = FromHost(sample) == level ? sample : static_cast<uint16_t>((level * 32896 + 128) >> 8);
}

// The host has red first, the core blue.
template <int Samples>
constexpr int PlaneOf(int sample) {
    return Samples >= 3 && sample < 3 ? 2 - sample : sample;
}

// Calls move(host sample, core sample) for each sample of a row.
template <int Samples, class HostSample, class CoreSample, class Move>
void ForEachSample(HostSample* __restrict host, CoreSample* __restrict pixels, int planes, int count, Move move) {
    const auto loop = [&](int step) {
        for (int x = 0; x < count; ++x) {
            for (int i = 0; i < Samples; ++i)
                move(host[x * step + PlaneOf<Samples>(i)], pixels[x * Samples + i]);
        }
    };
    // The usual step as a constant lets the compiler vectorise.
    planes == Samples ? loop(Samples) : loop(planes);
}

template <class Sample, int Samples>
void ReadRow(uint8_t* pixels, const uint8_t* hostRow, int planes, int count) {
    ForEachSample<Samples>(reinterpret_cast<const Sample*>(hostRow), pixels, planes, count,
                           [](Sample host, uint8_t& level) { level = FromHost(host); });
}

template <class Sample, int Samples>
void WriteRow(uint8_t* hostRow, const uint8_t* pixels, int planes, int count) {
    ForEachSample<Samples>(reinterpret_cast<Sample*>(hostRow), pixels, planes, count,
                           [](Sample& host, uint8_t level) { ToHost(host, level); });
}

template <class Sample, EPixelType Opaque>
std::optional<HostPixelLayout> LayoutOf(const FilterRecord& record) {
    constexpr int kColors = CPixelType(Opaque).SamplesPerPixel();
    const int pixelBytes = record.planes * static_cast<int>(sizeof(Sample));
    if (record.planes == kColors)
        return HostPixelLayout{Opaque, pixelBytes, ReadRow<Sample, kColors>, WriteRow<Sample, kColors>};

    const bool nextPlaneIsAlpha = record.planes > kColors && record.inLayerPlanes == kColors &&
                                  (record.inTransparencyMask == 1 || record.inLayerMasks >= 1);
    if (!nextPlaneIsAlpha)
        return std::nullopt;
    return HostPixelLayout{CPixelType(Opaque).WithAlpha(), pixelBytes, ReadRow<Sample, kColors + 1>,
                           WriteRow<Sample, kColors + 1>};
}

} // namespace

std::optional<HostPixelLayout> FindHostPixelLayout(const FilterRecord& record) {
    switch (record.imageMode) {
        case plugInModeGrayScale: return LayoutOf<uint8_t, EPixelType::Grey8>(record);
        case plugInModeGray16: return LayoutOf<uint16_t, EPixelType::Grey8>(record);
        case plugInModeRGBColor: return LayoutOf<uint8_t, EPixelType::Bgr8>(record);
        case plugInModeRGB48: return LayoutOf<uint16_t, EPixelType::Bgr8>(record);
    }
    return std::nullopt;
}
