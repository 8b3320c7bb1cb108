// Device-independent bitmaps: their layout, and the capture of a GDI bitmap.
#pragma once

#include "core/image/BandedImage.h"

constexpr auto kDibBitsUnreadable = static_cast<ECoreError>(801);

// Rows are padded to 4 bytes.
constexpr int64_t DibRowBytes(int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Makes the image a copy of the bitmap, as Bgr8 when it has more than 8 bits a pixel. The palette may be null.
CErrorRef CaptureDib(HBITMAP bitmap, HPALETTE palette, CBandedImage& image);
