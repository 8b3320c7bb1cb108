// Owns one bottom-up device-independent bitmap: header, colour table and rows in a single block.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

class CDIB {
public:
    CDIB() = default;
    // Stays empty when CreateFromGlobal fails.
    explicit CDIB(HGLOBAL packed) { CreateFromGlobal(packed); }

    // All three leave the object empty when they fail. The first two give a black picture.
    bool Create(int width, int height, int bitCount);
    bool Allocate(const BITMAPINFOHEADER& header);
    // Copies a packed, uncompressed bitmap of 24 bits, or of fewer than 15, with any header of at least
    // the info header's size. Its own copy has an info header and the full colour table.
    bool CreateFromGlobal(HGLOBAL packed);
    void Free() { *this = CDIB(); }

    bool IsEmpty() const { return m_block.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    size_t Stride() const { return m_stride; }
    int ColorCount() const { return m_colorCount; }
    // Row 0 is the top one.
    std::span<uint8_t> Row(int row);

    // Red, green and blue for each entry. Entries beyond the last triple stay as they are.
    void SetPalette(std::span<const uint8_t> triples);
    // Pixel for pixel, whatever the context's mapping. `sourceY` counts from the top.
    void Draw(HDC dc, int x, int y, int width, int height, int sourceX = 0, int sourceY = 0) const;

private:
    size_t BitsOffset() const;

    std::vector<uint8_t> m_block;
    int m_width = 0;
    int m_height = 0;
    int m_colorCount = 0;
    size_t m_stride = 0;
};
