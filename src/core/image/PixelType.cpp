#include "core/image/PixelType.h"

#include <cstring>

#include "core/image/SampleMath.h"

namespace {

std::array<uint8_t, 4> EightBitSamples(CPixelType type, uint32_t color) {
    if (type.EightBitTwin() == EPixelType::PremulBgra8)
        color = PremultiplyColor(color);
    const auto red = static_cast<uint8_t>(color);
    const auto green = static_cast<uint8_t>(color >> 8);
    const auto blue = static_cast<uint8_t>(color >> 16);
    const auto alpha = static_cast<uint8_t>(color >> 24);
    if (type.IsIndexed())
        return {red, alpha};
    if (type.IsGrey())
        return {static_cast<uint8_t>(GreyFromRgb(red, green, blue)), alpha};
    return {blue, green, red, alpha};
}

template <class Sample>
void StoreSample(void* pixel, int position, Sample sample) {
    std::memcpy(static_cast<uint8_t*>(pixel) + position * sizeof sample, &sample, sizeof sample);
}

} // namespace

void CPixelType::StoreColor(void* destination, uint32_t color) const {
    const auto samples = EightBitSamples(*this, color);
    for (int i = 0; i < SamplesPerPixel(); ++i) {
        if (Is8Bit())
            StoreSample(destination, i, samples[i]);
        else if (Is16Bit())
            StoreSample(destination, i, WidenSample(samples[i]));
        else if (IsFloat())
            StoreSample(destination, i, static_cast<float>(samples[i] / 255.0));
    }
}

const char* CPixelType::Name() const {
    static constexpr std::array kNames{"NoType",    "Indexed1",       "Indexed4", "Indexed8",  "IndexedAlpha8",
                                       "Grey8",     "GreyAlpha8",     "Bgr8",     "Bgra8",     "PremulBgra8",
                                       "Grey16",    "GreyAlpha16",    "Bgr16",    "Bgra16",    "PremulBgra16",
                                       "GreyFloat", "GreyAlphaFloat", "BgrFloat", "BgraFloat", "PremulBgraFloat"};
    const int id = static_cast<int>(m_id);
    return Between(NoType, PremulBgraFloat) ? kNames[id] : id == -1 ? "AnyType" : "UnknownType";
}
