// Copying, filling and mirroring runs of bytes, whatever their pixel type. Nothing here clips.
#pragma once

#include <windows.h>

#include <cstdint>

// Widths and x positions are in bytes.
struct RawBufferView {
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint8_t* m_data = nullptr; // row 0
    int32_t m_stride = 0;      // negative when the rows run bottom-up

    // Returns the number of bytes copied.
    int64_t CopyRect(const RawBufferView& source, POINT destinationOrigin, POINT sourceOrigin, SIZE size) const;
};

void FillPattern(uint8_t* destination, const void* pattern, int patternLength, int count);
void SwapBytes(uint8_t* a, uint8_t* b, int length);
void ReverseElements(uint8_t* data, int elementSize, int count);
// Exchanges element i of a with element count - 1 - i of b.
void SwapReversed(uint8_t* a, uint8_t* b, int elementSize, int count);
