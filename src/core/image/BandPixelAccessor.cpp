#include "core/image/BandPixelAccessor.h"

#include "core/image/ImageBand.h"

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): every member copes with it
CBandPixelAccessor& CBandPixelAccessor::operator=(const CBandPixelAccessor& other) {
    if (!IsValid()) {
        CBandStorage::operator=(other);
        m_viewSize = other.m_viewSize;
        m_step = other.m_step;
        m_channelOffset = other.m_channelOffset;
    }
    m_origin = other.m_origin;
    m_offset = other.m_offset;
    return *this;
}

CErrorRef CBandPixelAccessor::Attach(const CBandedImage& image) {
    const bool hasTypeView = image.HasView() && image.Channel() == EChannel::NoChannel;
    if (hasTypeView || image.ViewType().BitsPerChannel() < 8)
        return ECoreError::BadArgument;
    CBandStorage::operator=(image);
    m_origin = image.m_origin;
    m_offset = {};
    m_viewSize = {image.Width(), image.Height()};
    m_step = image.Type().BitsPerPixel() / 8;
    m_channelOffset = image.ChannelOffset();
    return {};
}

uint8_t* CBandPixelAccessor::PixelAddress(int x, int y) const {
    const int row = m_origin.y + m_offset.y + y;
    if (row < 0 || row >= m_height)
        throw CErrorResult(ECoreError::BadArgument);
    const CImageBand& band = m_bands[row / kBandRows]; // locked since the image was created
    const ptrdiff_t column = m_origin.x + m_offset.x + x;
    return band.TopRow() + ptrdiff_t{row % kBandRows} * band.Stride() + column * m_step + m_channelOffset;
}
