#include "core/ops/BufferRects.h"

#include <algorithm>

#include "core/image/RawBuffer.h"

namespace {

// Where [first, end) begins, enters the bounds, leaves them, and ends.
std::array<LONG, 4> Cuts(LONG first, LONG end, LONG boundsFirst, LONG boundsEnd) {
    const auto within = [=](LONG position) { return std::min(std::max(position, first), end); };
    return {first, within(boundsFirst), within(boundsEnd), end};
}

} // namespace

bool IsRectInBuffer(const ImageBufferDesc& buffer, const RECT& rect) {
    return !IsRectEmpty(&rect) && rect.left >= 0 && rect.top >= 0 && rect.right <= buffer.width &&
           rect.bottom <= buffer.height;
}

void FillBufferRect(const ImageBufferDesc& buffer, const RECT& rect, const void* pixel) {
    if (!IsRectInBuffer(buffer, rect))
        return;
    FillPattern(BufferPixel(buffer, rect.left, rect.top), pixel, PixelBytes(buffer), rect.right - rect.left);
    RepeatFirstRow(buffer, rect);
}

void RepeatFirstRow(const ImageBufferDesc& buffer, const RECT& rect) {
    for (int y = rect.top + 1; y < rect.bottom; ++y)
        CopyBufferRect(buffer, rect.left, y, buffer, {rect.left, rect.top, rect.right, rect.top + 1});
}

void CopyBufferRect(const ImageBufferDesc& buffer, int x, int y, const ImageBufferDesc& source, const RECT& rect) {
    if (!IsRectInBuffer(source, rect))
        return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (x < 0 || y < 0 || x > buffer.width - width || y > buffer.height - height)
        return;
    const ptrdiff_t rowBytes = ptrdiff_t{width} * PixelBytes(buffer);
    for (int row = 0; row < height; ++row)
        std::copy_n(BufferPixel(source, rect.left, rect.top + row), rowBytes, BufferPixel(buffer, x, y + row));
}

void FlipBufferRect(const ImageBufferDesc& buffer, const RECT& rect, int directionX, int directionY) {
    if (!IsRectInBuffer(buffer, rect))
        return;
    const int width = rect.right - rect.left;
    if (directionX < 0)
        for (int y = rect.top; y < rect.bottom; ++y)
            ReverseElements(BufferPixel(buffer, rect.left, y), PixelBytes(buffer), width);
    if (directionY < 0) {
        for (int upper = rect.top, lower = rect.bottom - 1; upper < lower; ++upper, --lower)
            SwapBytes(BufferPixel(buffer, rect.left, upper), BufferPixel(buffer, rect.left, lower),
                      width * PixelBytes(buffer));
    }
}

std::array<RECT, 9> SplitRect3x3(const RECT& request, const RECT& bounds) {
    const auto x = Cuts(request.left, request.right, bounds.left, bounds.right);
    const auto y = Cuts(request.top, request.bottom, bounds.top, bounds.bottom);
    std::array<RECT, 9> cells{};
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            cells[row * 3 + column] = {x[column], y[row], x[column + 1], y[row + 1]};
    return cells;
}
