// Host layers for the shell's tests.
#pragma once

#include <random>

#include "host/HostLayer.h"

// Every sample is random; some 16-bit ones exceed the full scale.
inline HostLayer NoisyLayer(EImageMode mode, int planes) {
    HostLayer layer{.width = 13, .height = 7, .mode = mode, .planes = planes};
    layer.layerPlanes = mode == EImageMode::plugInModeGrayScale || mode == EImageMode::plugInModeGray16 ? 1 : 3;
    layer.transparencyMasks = planes > layer.layerPlanes ? 1 : 0;
    std::minstd_rand random;
    for (size_t i = 0; i < layer.RowBytes() * layer.height; ++i)
        layer.pixels.push_back(static_cast<uint8_t>(random() % (layer.Is16Bit() && i % 2 == 1 ? 140 : 256)));
    return layer;
}
