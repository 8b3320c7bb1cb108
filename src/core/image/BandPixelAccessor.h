// Direct addresses of an image's stored pixels.
#pragma once

#include "core/image/BandedImage.h"

class CBandPixelAccessor : public CBandStorage {
public:
    CBandPixelAccessor() = default;
    CBandPixelAccessor(const CBandPixelAccessor&) = default;
    // An accessor that is attached already takes only the other's origin and offset.
    CBandPixelAccessor& operator=(const CBandPixelAccessor& other);

    // Refuses packed pixels and type views. Under a channel view the addresses are the channel's.
    CErrorRef Attach(const CBandedImage& image);

    // Added to every position.
    void SetOffset(POINT offset) { m_offset = offset; }
    POINT Offset() const { return m_offset; }
    int Width() const { return m_viewSize.cx; }
    int Height() const { return m_viewSize.cy; }

    // Throws BadArgument for a row outside the storage; the column is not checked.
    uint8_t* PixelAddress(int x, int y) const;
    // For a point in the storage.
    CErrorRef BandOfPoint(POINT point, POINT& band) const { return BandOfStoredPoint(point, band); }

private:
    POINT m_origin{};
    POINT m_offset{};
    SIZE m_viewSize{};
    int m_step = 0; // bytes per stored pixel
    int m_channelOffset = 0;
};
