#include "core/image/ChannelCopy.h"

#include <array>

namespace {

// Samples move as raw words, so one kernel serves all types of a sample size. Storage is aligned for them.
template <class Sample, int DestinationSamples, int SourceSamples>
void CopyChannelRow(uint8_t* destinationRow, const uint8_t* sourceRow, int destinationChannel, int sourceChannel,
                    int count) {
    Sample* destination = reinterpret_cast<Sample*>(destinationRow) + destinationChannel;
    const Sample* source = reinterpret_cast<const Sample*>(sourceRow) + sourceChannel;
    for (int i = 0; i < count; ++i)
        destination[i * DestinationSamples] = source[i * SourceSamples];
}

using ChannelKernel = decltype(&CopyChannelRow<uint8_t, 1, 1>);

template <class Sample, int D>
constexpr std::array kKernelsInto{CopyChannelRow<Sample, D, 1>, CopyChannelRow<Sample, D, 2>,
                                  CopyChannelRow<Sample, D, 3>, CopyChannelRow<Sample, D, 4>};

// [destination samples - 1][source samples - 1]
template <class Sample>
constexpr std::array kKernels{kKernelsInto<Sample, 1>, kKernelsInto<Sample, 2>, kKernelsInto<Sample, 3>,
                              kKernelsInto<Sample, 4>};

ChannelKernel FindKernel(CPixelType destination, CPixelType source) {
    const auto& kernels = source.Is8Bit()    ? kKernels<uint8_t>
                          : source.Is16Bit() ? kKernels<uint16_t>
                                             : kKernels<uint32_t>;
    return kernels[destination.SamplesPerPixel() - 1][source.SamplesPerPixel() - 1];
}

bool HasChannel(const CBandedImage& image, int channel) {
    const CPixelType type = image.Type();
    return !image.HasView() && type.BitsPerChannel() >= 8 && channel >= 0 && channel < type.SamplesPerPixel();
}

void CopyChannelRows(CBandedImage& destination, const CBandedImage& source, int destinationChannel, int sourceChannel) {
    const ChannelKernel kernel = FindKernel(destination.Type(), source.Type());
    for (int row = 0; row < destination.Height(); ++row)
        kernel(destination.Row(row), source.Row(row), destinationChannel, sourceChannel, destination.Width());
}

} // namespace

CErrorRef CopyChannel(CBandedImage& destination, const CBandedImage& source, int destinationChannel,
                      int sourceChannel) {
    if (!destination.HasSameSize(source) || !HasChannel(destination, destinationChannel) ||
        !HasChannel(source, sourceChannel) || destination.Type().BitsPerChannel() != source.Type().BitsPerChannel())
        return ECoreError::BadArgument;
    CopyChannelRows(destination, source, destinationChannel, sourceChannel);
    return {};
}
