// Filling, copying and flipping rectangles in buffers of whole-byte pixels.
#pragma once

#include <array>

#include "core/image/BandedImage.h"

inline int PixelBytes(const ImageBufferDesc& buffer) {
    return buffer.type.BitsPerPixel() / 8;
}

inline uint8_t* BufferPixel(const ImageBufferDesc& buffer, int x, int y) {
    return buffer.Row(y) + ptrdiff_t{x} * PixelBytes(buffer);
}

// Whether the rectangle holds pixels, all of them in the buffer. The operations below ignore any other.
bool IsRectInBuffer(const ImageBufferDesc& buffer, const RECT& rect);

void FillBufferRect(const ImageBufferDesc& buffer, const RECT& rect, const void* pixel);

// Copies the first row of the rectangle into its others.
void RepeatFirstRow(const ImageBufferDesc& buffer, const RECT& rect);

// Copies a rectangle of `source`, which has the same pixel type, to (x, y).
void CopyBufferRect(const ImageBufferDesc& buffer, int x, int y, const ImageBufferDesc& source, const RECT& rect);

// A direction of 1 keeps the axis, and -1 reverses it.
void FlipBufferRect(const ImageBufferDesc& buffer, const RECT& rect, int directionX, int directionY);

// The parts of `request` around and inside `bounds`, row by row: cell 4 is the inside. Some may be empty.
std::array<RECT, 9> SplitRect3x3(const RECT& request, const RECT& bounds);
