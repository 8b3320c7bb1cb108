#include "core/image/RawBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

int64_t RawBufferView::CopyRect(const RawBufferView& source, POINT destinationOrigin, POINT sourceOrigin,
                                SIZE size) const {
    if (size.cx < 1 || size.cy < 1)
        return 0;
    for (ptrdiff_t row = 0; row < size.cy; ++row) {
        std::memcpy(m_data + (destinationOrigin.y + row) * m_stride + destinationOrigin.x,
                    source.m_data + (sourceOrigin.y + row) * source.m_stride + sourceOrigin.x, size.cx);
    }
    return int64_t{size.cx} * size.cy;
}

// The filled part doubles with every copy.
void FillPattern(uint8_t* destination, const void* pattern, int patternLength, int count) {
    if (patternLength < 1 || count < 1)
        return;
    const size_t total = static_cast<size_t>(patternLength) * count;
    std::memmove(destination, pattern, patternLength);
    for (size_t filled = patternLength; filled < total; filled *= 2)
        std::memcpy(destination + filled, destination, std::min(filled, total - filled));
}

void SwapBytes(uint8_t* a, uint8_t* b, int length) {
    if (length > 0)
        std::swap_ranges(a, a + length, b);
}

void ReverseElements(uint8_t* data, int elementSize, int count) {
    if (elementSize > 0 && count > 1)
        SwapReversed(data, data + ptrdiff_t{count - count / 2} * elementSize, elementSize, count / 2);
}

void SwapReversed(uint8_t* a, uint8_t* b, int elementSize, int count) {
    for (ptrdiff_t i = 0; i < count; ++i)
        SwapBytes(a + i * elementSize, b + (count - 1 - i) * elementSize, elementSize);
}
