#include "core/image/PackedRows.h"

#include <algorithm>
#include <cstring>

namespace {

// Sets a run of bits to those of a pattern byte.
void FillBits(uint8_t* row, int firstBit, int count, uint8_t pattern) {
    const auto copyBit = [&](int bit) { SetPackedPixel<1>(row, bit, PackedPixel<1>(&pattern, bit % 8)); };
    const int end = firstBit + count;
    int bit = firstBit;
    for (; bit < end && bit % 8 != 0; ++bit)
        copyBit(bit);
    const int wholeBytes = (end - bit) / 8;
    std::memset(row + bit / 8, pattern, wholeBytes);
    for (bit += 8 * wholeBytes; bit < end; ++bit)
        copyBit(bit);
}

bool RunFits(const uint8_t* row, int firstBit, int rowBytes, int count) {
    return row && firstBit >= 0 && count > 0 && (int64_t{firstBit} + count + 7) / 8 <= rowBytes;
}

} // namespace

void ClearBitRun(uint8_t* row, int firstBit, int rowBytes, int count) {
    if (RunFits(row, firstBit, rowBytes, count))
        FillBits(row, firstBit, count, 0x00);
}

void SetBitRun(uint8_t* row, int firstBit, int rowBytes, int count) {
    if (RunFits(row, firstBit, rowBytes, count))
        FillBits(row, firstBit, count, 0xFF);
}

void CopyBitRun(uint8_t* destination, int destinationBit, const uint8_t* source, int sourceBit, int count) {
    // A run that moves to the right within its own row is copied from its end.
    const auto start = [](const uint8_t* row, int bit) { return uint64_t{reinterpret_cast<uintptr_t>(row)} * 8 + bit; };
    if (start(destination, destinationBit) - start(source, sourceBit) < static_cast<uint64_t>(std::max(count, 0))) {
        for (int i = count - 1; i >= 0; --i)
            SetPackedPixel<1>(destination, destinationBit + i, PackedPixel<1>(source, sourceBit + i));
        return;
    }
    int done = 0;
    if (count >= 8 && destinationBit % 8 == 0 && sourceBit % 8 == 0) {
        std::memmove(destination + destinationBit / 8, source + sourceBit / 8, count / 8);
        done = count / 8 * 8;
    }
    for (; done < count; ++done)
        SetPackedPixel<1>(destination, destinationBit + done, PackedPixel<1>(source, sourceBit + done));
}

void FillNibbleRun(uint8_t value, uint8_t* bytes, int firstPixel, int count) {
    if (count > 0)
        FillBits(bytes, (firstPixel & 1) * 4, count * 4, (value & 0x0F) * 0x11);
}
