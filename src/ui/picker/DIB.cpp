#include "ui/picker/DIB.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace {

constexpr size_t kHeaderSize = sizeof(BITMAPINFOHEADER);

int ColorCountOf(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 ? 1 << bitCount : 0;
}

// Rows are whole 32-bit words.
uint64_t StrideOf(const BITMAPINFOHEADER& header) {
    return (static_cast<uint64_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
}

// Nothing for a picture that is empty, top-down, or too large for GDI.
std::optional<size_t> BlockSizeOf(const BITMAPINFOHEADER& header) {
    if (header.biWidth <= 0 || header.biHeight <= 0 || header.biBitCount == 0 || StrideOf(header) > INT_MAX)
        return std::nullopt;
    const uint64_t size =
        kHeaderSize + ColorCountOf(header.biBitCount) * sizeof(RGBQUAD) + StrideOf(header) * header.biHeight;
    return size <= INT_MAX ? std::optional(static_cast<size_t>(size)) : std::nullopt;
}

} // namespace

bool CDIB::Create(int width, int height, int bitCount) {
    BITMAPINFOHEADER header = {};
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    return Allocate(header);
}

bool CDIB::Allocate(const BITMAPINFOHEADER& header) {
    Free();
    const std::optional<size_t> size = BlockSizeOf(header);
    if (!size)
        return false;
    try {
        m_block.resize(*size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // GDI finds the colour table by these two, so they must describe this block and no other.
    BITMAPINFOHEADER own = header;
    own.biSize = kHeaderSize;
    own.biClrUsed = 0;
    std::memcpy(m_block.data(), &own, kHeaderSize);

    m_width = header.biWidth;
    m_height = header.biHeight;
    m_colorCount = ColorCountOf(header.biBitCount);
    m_stride = static_cast<size_t>(StrideOf(header));
    return true;
}

bool CDIB::CreateFromGlobal(HGLOBAL packed) {
    Free();
    const auto unlock = [packed](const uint8_t*) { GlobalUnlock(packed); };
    const std::unique_ptr<const uint8_t, decltype(unlock)> source(static_cast<uint8_t*>(GlobalLock(packed)), unlock);
    const size_t available = source ? GlobalSize(packed) : 0;
    if (available < kHeaderSize)
        return false;

    BITMAPINFOHEADER header;
    std::memcpy(&header, source.get(), kHeaderSize);
    const bool supported = header.biCompression == BI_RGB && (header.biBitCount < 15 || header.biBitCount == 24);
    // A larger header (version 4 or 5) starts the same way. The table may name fewer colours than the bit
    // count allows, and a picture without a palette may carry one that helps a display choose its colours: the
    // pixels follow whatever the table names.
    const auto fullCount = static_cast<DWORD>(ColorCountOf(header.biBitCount));
    const bool fewerColors = fullCount == 0 || header.biClrUsed <= fullCount;
    if (!supported || !BlockSizeOf(header) || header.biSize < kHeaderSize || !fewerColors)
        return false;
    const uint64_t named = header.biClrUsed != 0 ? header.biClrUsed : fullCount;
    const uint64_t pixelsSize = StrideOf(header) * header.biHeight;
    if (header.biSize + named * sizeof(RGBQUAD) + pixelsSize > available || !Allocate(header))
        return false;
    // All of it lies in the handle's block, so the sizes fit. The entries that the source does not name stay black.
    const uint8_t* colors = source.get() + header.biSize;
    const auto tableSize = static_cast<size_t>(named * sizeof(RGBQUAD));
    const auto copiedSize = static_cast<size_t>(std::min<uint64_t>(named, fullCount) * sizeof(RGBQUAD));
    std::memcpy(m_block.data() + kHeaderSize, colors, copiedSize);
    std::memcpy(m_block.data() + BitsOffset(), colors + tableSize, static_cast<size_t>(pixelsSize));
    return true;
}

std::span<uint8_t> CDIB::Row(int row) {
    return std::span(m_block).subspan(BitsOffset() + (m_height - 1 - row) * m_stride, m_stride);
}

void CDIB::SetPalette(std::span<const uint8_t> triples) {
    const size_t count = std::min<size_t>(m_colorCount, triples.size() / 3);
    for (size_t i = 0; i < count; ++i) {
        const RGBQUAD entry = {triples[3 * i + 2], triples[3 * i + 1], triples[3 * i], 0};
        std::memcpy(&m_block[kHeaderSize + i * sizeof entry], &entry, sizeof entry);
    }
}

void CDIB::Draw(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY) const {
    if (IsEmpty())
        return;
    SetDIBitsToDevice(dc, x, y, width, height, sourceX, m_height - height - sourceY, 0, m_height,
                      &m_block[BitsOffset()], reinterpret_cast<const BITMAPINFO*>(m_block.data()), DIB_RGB_COLORS);
}

size_t CDIB::BitsOffset() const {
    return kHeaderSize + m_colorCount * sizeof(RGBQUAD);
}
