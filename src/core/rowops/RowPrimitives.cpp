#include "core/rowops/RowPrimitives.h"

#include <algorithm>

#include "core/image/RawBuffer.h"

void FillBytes(uint8_t* row, uint8_t value, int count) {
    std::fill_n(row, count, value);
}

void FillSamples16(uint16_t* row, uint16_t value, int count) {
    std::fill_n(row, count, value);
}

void FillBgr8(uint8_t* row, uint32_t color, int count) {
    FillPixels(row, EPixelType::Bgr8, color, count);
}

void FillBgra8Word(uint8_t* row, uint32_t color, int count) {
    FillPixels(row, EPixelType::Bgra8, color, count);
}

void FillPremultipliedBgra8(uint8_t* row, uint32_t color, int count) {
    FillPixels(row, EPixelType::PremulBgra8, color, count);
}

void FillPixels(uint8_t* row, CPixelType type, uint32_t color, int count) {
    if (count <= 0)
        return;
    type.StoreColor(row, color);
    FillPattern(row, row, type.BitsPerPixel() / 8, count);
}
