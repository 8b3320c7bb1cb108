// Rows of the host's interleaved planes, to and from rows of the core's 8-bit pixels.
#pragma once

#include <cstdint>
#include <optional>

#include "core/image/PixelType.h"
#include "platform/FilterRecord.h"

struct HostPixelLayout {
    CPixelType type; // of the working image
    int pixelBytes;  // in the host's buffers, with all planes

    void (*read)(uint8_t* pixels, const uint8_t* hostRow, int planes, int count);
    // Writes over a row that holds the input: a 16-bit sample stays as long as its 8-bit value does.
    void (*write)(uint8_t* hostRow, const uint8_t* pixels, int planes, int count);
};

// Nothing for a mode, or a plane after the colours, that the working image cannot stand for.
std::optional<HostPixelLayout> FindHostPixelLayout(const FilterRecord& record);
