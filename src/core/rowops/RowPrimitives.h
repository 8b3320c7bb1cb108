// Fills and strided copies of plain rows. A colour word is 0xAABBGGRR.
#pragma once

#include <cstdint>

#include "core/image/PixelType.h"

void FillBytes(uint8_t* row, uint8_t value, int count);
void FillSamples16(uint16_t* row, uint16_t value, int count);
void FillBgr8(uint8_t* row, uint32_t color, int count);
void FillBgra8Word(uint8_t* row, uint32_t color, int count);
void FillPremultipliedBgra8(uint8_t* row, uint32_t color, int count);
// For any type that CPixelType::StoreColor can write.
void FillPixels(uint8_t* row, CPixelType type, uint32_t color, int count);

// Strides count samples. Inline, so that strides known to the caller give a loop of their own.
template <class Sample>
void CopyStrided(Sample* destination, int destinationStride, const Sample* source, int sourceStride, int count) {
    for (int i = 0; i < count; ++i)
        destination[i * destinationStride] = source[i * sourceStride];
}

constexpr auto CopyStrided8 = CopyStrided<uint8_t>;
constexpr auto CopyStrided16 = CopyStrided<uint16_t>;
