// Copies a rectangle out of a tiled image, making up whatever lies outside the image.
#pragma once

#include "core/ops/TiledSource.h"

// With any other value, the pixels outside the image are not written.
enum class BorderMode : int32_t {
    BorderWrap = 0,      // ... 8 9 | 0 1 ...
    BorderReplicate = 1, // ... 0 0 | 0 1 ...
    BorderConstant = 2,  // the fill pixel
    BorderMirror = 3,    // ... 1 0 | 0 1 ...
};

// Fills `rect` of the destination with the source's pixels from (x, y) on. It does nothing unless the rectangle
// lies in the buffer and both sides have the same whole-byte pixel type.
// Only BorderConstant reads the fill pixel, which then also stands for tiles without data; otherwise these give zeros.
void FetchBlock(const ImageBufferDesc& destination, const RECT& rect, VTiledSource& source, int x, int y,
                BorderMode mode, const void* fillPixel);
