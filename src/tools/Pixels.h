// The pixels that the tools work on, with names for their bytes.
#pragma once

#include <cstdint>

struct BgrPixel {
    uint8_t blue;
    uint8_t green;
    uint8_t red;

    bool operator==(const BgrPixel&) const = default;
};

struct BgraPixel {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t alpha;

    BgrPixel Color() const { return {blue, green, red}; }
    bool operator==(const BgraPixel&) const = default;
};
