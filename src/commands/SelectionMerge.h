// Limits a command's result to the host's selection.
#pragma once

#include <cstdint>

#include "core/ErrorResult.h"

class CBandedImage;

// From `a` at weight 0 to `b` at weight 255, rounded. Exact for 8-bit samples; 16-bit ones come out up to 1 low.
constexpr uint32_t BlendBySelection(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t sum = (255 - weight) * a + weight * b + 128;
    return (sum + (sum >> 8)) >> 8;
}

// Makes `work` the input, moved towards the output by the Grey8 selection. Alpha is blended twice, so it moves
// further than the colour. Types other than the straight 8- and 16-bit greys and colours stay the input.
CErrorRef MergeThroughSelection(const CBandedImage& input, const CBandedImage& output, CBandedImage& work,
                                const CBandedImage& selection);
