// Tells a row kernel where its two rows are.
#pragma once

#include <cstdint>

#include "core/color/Palette.h"
#include "core/image/PixelType.h"

class CBandedImage;

struct RowSide {
    CPixelType type = {};   // NoType when there is no row: a fill has no source
    int32_t count = 0;      // of pixels; kernels read the destination's
    uint8_t* row = nullptr; // the byte that holds the first pixel
    Palette palette = {};
    int32_t x = 0; // the first pixel's place in its image; for packed types also its place in that byte
    int32_t y = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;

    template <class Element>
    Element* As() const {
        return reinterpret_cast<Element*>(row);
    }

    // How many pixels of the first byte lie before the row; 0 unless the type is packed.
    int PackedStart() const { return PackedStart(type, x); }
    static int PackedStart(CPixelType type, int x) {
        return type == EPixelType::Indexed1 ? x & 7 : type == EPixelType::Indexed4 ? x & 1 : 0;
    }
};

struct RowDesc {
    RowSide dst;
    RowSide src;

    // Type, palette and position; the count and the row pointer are the caller's to set.
    void SetDestination(const CBandedImage& image, int x, int y);
    void SetSource(const CBandedImage& image, int x, int y);

    // In place, on a destination of 4-byte pixels.
    void PremultiplyDst() const;
    void UnpremultiplyDst() const;
};
