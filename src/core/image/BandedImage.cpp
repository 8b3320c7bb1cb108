// An image's life, the sharing of its storage, and its bands.
#include "core/image/BandedImage.h"

#include <climits>
#include <utility>

#include "core/image/ImageBand.h"
#include "core/image/RowBufferTable.h"

CErrorRef CBandStorage::BandOfStoredPoint(POINT point, POINT& band) const {
    const RECT storage{0, 0, m_width, m_height};
    const bool inside = PtInRect(&storage, point);
    band = inside ? POINT{0, point.y / kBandRows} : POINT{INT_MIN, INT_MIN};
    return inside ? ECoreError::None : ECoreError::BadArgument;
}

CBandedImage::CBandedImage() noexcept = default;

CBandedImage::CBandedImage(const CBandedImage& other) : CBandedImage() {
    Assign(other);
}

CBandedImage::CBandedImage(CBandedImage&& other) noexcept : CBandedImage() {
    Swap(other);
}

CBandedImage& CBandedImage::operator=(const CBandedImage& other) {
    if (&other != this)
        Assign(other);
    return *this;
}

CBandedImage& CBandedImage::operator=(CBandedImage&& other) noexcept {
    CBandedImage taken(std::move(other));
    Swap(taken);
    return *this;
}

CBandedImage::~CBandedImage() {
    FlushRowBuffers();
}

void CBandedImage::Swap(CBandedImage& other) noexcept {
    std::swap<CBandStorage>(*this, other);
    std::swap(m_rowPointers, other.m_rowPointers);
    std::swap(m_bounds, other.m_bounds);
    std::swap(m_origin, other.m_origin);
    std::swap(m_bitsPerPixel, other.m_bitsPerPixel);
    std::swap(m_viewType, other.m_viewType);
    std::swap(m_channel, other.m_channel);
    std::swap(m_channelOffset, other.m_channelOffset);
    std::swap(m_access, other.m_access);
    std::swap(m_readConverter, other.m_readConverter);
    std::swap(m_writeConverter, other.m_writeConverter);
    std::swap(m_rowBuffers, other.m_rowBuffers);
}

void CBandedImage::Clear() noexcept {
    *this = CBandedImage();
}

void CBandedImage::ReleaseStorage() noexcept {
    m_rowBuffers.reset();
    Clear();
}

Palette CBandedImage::PaletteEntries() const {
    if (m_viewType.Is8Bit() && m_viewType.IsGrey())
        return GreyRampPalette();
    return StoredPalette();
}

// Sharing builds the new handle aside, so the other image may be this one, and a failure changes nothing.

CErrorRef CBandedImage::ShareStorage(const CBandedImage& other) {
    CBandedImage shared;
    static_cast<CBandStorage&>(shared) = other;
    shared.m_rowPointers = other.m_rowPointers;
    shared.m_bounds = other.m_bounds;
    shared.m_origin = other.m_origin;
    shared.m_bitsPerPixel = other.m_bitsPerPixel;
    shared.m_viewType = other.m_type;
    *this = std::move(shared);
    return {};
}

CErrorRef CBandedImage::CropView(const CBandedImage& other, const RECT& rect) {
    RECT visible;
    if (!IntersectRect(&visible, &rect, &other.m_bounds))
        return ECoreError::BadArgument;
    ShareStorage(other);
    m_origin = {m_origin.x + visible.left - m_bounds.left, m_origin.y + visible.top - m_bounds.top};
    m_bounds = visible;
    return {};
}

void CBandedImage::Assign(const CBandedImage& other) {
    if (&other == this)
        return;
    CBandedImage shared;
    shared.ShareStorage(other);
    if (other.HasView())
        shared.TakeViewOf(other, other.m_access);
    *this = std::move(shared);
}

CErrorRef CBandedImage::BandOfPoint(POINT point, POINT& band) const {
    const RECT image{0, 0, Width(), Height()};
    const POINT stored = PtInRect(&image, point) ? POINT{point.x, m_origin.y + point.y} : POINT{-1, -1};
    return BandOfStoredPoint(stored, band);
}

CErrorRef CBandedImage::BandRect(POINT band, RECT& rect) const {
    rect = {};
    if (!PtInRect(&m_bandRange, band))
        return ECoreError::BadArgument;
    const RECT image{0, 0, Width(), Height()};
    const LONG top = band.y * kBandRows - m_origin.y;
    const RECT rows{0, top, Width(), top + kBandRows};
    return IntersectRect(&rect, &rows, &image) ? ECoreError::None : ECoreError::BadArgument;
}

CErrorRef CBandedImage::BandRange(const RECT& rect, RECT& bands) const {
    POINT first;
    POINT last;
    if (BandOfPoint({rect.left, rect.top}, first).Failed() ||
        BandOfPoint({rect.right - 1, rect.bottom - 1}, last).Failed())
        return ECoreError::BadArgument;
    bands = {first.x, first.y, last.x + 1, last.y + 1};
    return {};
}

CErrorRef CBandedImage::LockBand(POINT band, BandLockInfo& info) const {
    if (!IsValid())
        return ECoreError::NoData;
    info = {};
    RECT rect;
    if (BandRect(band, rect).Failed() || StartsInsideByte(0))
        return ECoreError::BadArgument;
    m_bands[band.y].Lock();
    const Palette palette = m_type.IsIndexed() ? PaletteEntries() : Palette();
    info = {m_type, Width(), rect.bottom - rect.top, Row(rect.top), m_bands[band.y].Stride(), palette};
    return {};
}

CErrorRef CBandedImage::UnlockBand(POINT band) const {
    if (!PtInRect(&m_bandRange, band))
        return ECoreError::BadArgument;
    m_bands[band.y].Unlock();
    return {};
}
