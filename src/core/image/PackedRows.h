// Runs of pixels in 1-bit and 4-bit rows. The leftmost pixel lies in a byte's most significant bits.
#pragma once

#include <cstdint>

// These two do nothing when the run does not fit the row.
void ClearBitRun(uint8_t* row, int firstBit, int rowBytes, int count);
void SetBitRun(uint8_t* row, int firstBit, int rowBytes, int count);

void CopyBitRun(uint8_t* destination, int destinationBit, const uint8_t* source, int sourceBit, int count);

// `bytes` points at the byte that holds the first pixel; only the parity of that pixel's index matters.
void FillNibbleRun(uint8_t value, uint8_t* bytes, int firstPixel, int count);

// Pixel `index` of a row of Bits-bit pixels.
template <int Bits>
constexpr uint8_t PackedPixel(const uint8_t* row, int index) {
    constexpr int kPerByte = 8 / Bits;
    return row[index / kPerByte] >> (8 - Bits - index % kPerByte * Bits) & ((1 << Bits) - 1);
}

template <int Bits>
constexpr void SetPackedPixel(uint8_t* row, int index, uint8_t value) {
    constexpr int kPerByte = 8 / Bits;
    const int shift = 8 - Bits - index % kPerByte * Bits;
    const int mask = ((1 << Bits) - 1) << shift;
    row[index / kPerByte] = static_cast<uint8_t>((row[index / kPerByte] & ~mask) | (value << shift & mask));
}
