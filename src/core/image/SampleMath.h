// Arithmetic on samples and colour words. The roundings differ on purpose and are part of the results.
#pragma once

#include <cstdint>

constexpr uint16_t WidenSample(uint8_t sample) {
    return static_cast<uint16_t>(sample * 257);
}

constexpr uint8_t NarrowSample(uint16_t sample) {
    return static_cast<uint8_t>(sample >> 8);
}

// For 8- and 16-bit samples alike.
constexpr uint32_t GreyFromRgb(uint32_t red, uint32_t green, uint32_t blue) {
    return (77 * red + 151 * green + 28 * blue) >> 8;
}

// x / (2^Bits - 1), rounded to nearest when x is a product of two samples of that depth.
template <int Bits>
constexpr uint32_t DivideByFullScale(uint32_t x) {
    x += 1U << (Bits - 1);
    return (x + (x >> Bits)) >> Bits;
}

// a * b / 255, rounded to nearest.
constexpr uint8_t MultiplySamples(uint32_t a, uint32_t b) {
    return static_cast<uint8_t>(DivideByFullScale<8>(a * b));
}

// x / 255 as premultiplying rounds it, which is one too low for a few products.
constexpr uint32_t DividePremultiplied(uint32_t x) {
    return (x + (x >> 8) + 128) >> 8;
}

// sample * alpha / 255; exact at alpha 0 and 255.
constexpr uint8_t PremultiplySample(uint32_t sample, uint32_t alpha) {
    return static_cast<uint8_t>(DividePremultiplied(sample * alpha));
}

// A colour word is 0xAABBGGRR: a COLORREF with alpha in the top byte.
constexpr uint32_t MakeColorWord(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    return red | green << 8 | blue << 16 | uint32_t{alpha} << 24;
}

constexpr uint32_t SwapRedBlue(uint32_t word) {
    return (word & 0xFF00FF00) | (word & 0xFF) << 16 | (word >> 16 & 0xFF);
}

constexpr uint32_t PremultiplyColor(uint32_t word) {
    const auto alpha = static_cast<uint8_t>(word >> 24);
    return MakeColorWord(PremultiplySample(word & 0xFF, alpha), PremultiplySample(word >> 8 & 0xFF, alpha),
                         PremultiplySample(word >> 16 & 0xFF, alpha), alpha);
}
