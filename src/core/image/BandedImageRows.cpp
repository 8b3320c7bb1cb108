// An image's views, and the locking of rows through them.
#include <utility>

#include "core/image/BandedImage.h"
#include "core/image/PackedRows.h"
#include "core/image/RowBufferTable.h"
#include "core/image/ViewConverters.h"

namespace {

bool IsWholePixel(CPixelType type, EChannel channel) {
    return channel == EChannel::NoChannel || (type == EPixelType::Grey8 && channel == EChannel::Grey) ||
           (type == EPixelType::Bgr8 && channel == EChannel::ColorNoAlpha) ||
           (type == EPixelType::Indexed8 && channel == EChannel::Index);
}

} // namespace

CErrorRef CBandedImage::SetViewType(CPixelType viewType, EViewAccess access) {
    const bool hasChannelView = m_channel != EChannel::NoChannel;
    if (viewType == EPixelType::NoType || viewType == m_type) {
        if (!hasChannelView)
            RemoveView(access);
        return {};
    }
    const ViewConversion* view = FindTypeView(m_type, viewType);
    if (hasChannelView || !view || (!view->write && access != EViewAccess::AccessRead))
        return ECoreError::BadArgument;
    if (CErrorRef error = InstallViewConverters(view->read, view->write, access); error.Failed())
        return error.Code();
    m_viewType = viewType;
    return {};
}

CErrorRef CBandedImage::SetChannelView(EChannel channel, EViewAccess access) {
    const bool hasTypeView = HasView() && m_channel == EChannel::NoChannel;
    if (IsWholePixel(m_type, channel)) {
        if (!hasTypeView)
            RemoveView(access);
        return {};
    }
    const ViewConversion* view = FindChannelView(m_type, channel);
    if (hasTypeView || !view)
        return ECoreError::BadArgument;
    if (CErrorRef error = InstallViewConverters(view->read, view->write, access); error.Failed())
        return error.Code();
    m_viewType = view->view;
    m_channel = channel;
    m_channelOffset = m_type.SampleOfChannel(channel);
    return {};
}

CErrorRef CBandedImage::SetAccessMode(EViewAccess access) {
    m_access = access;
    return {};
}

CErrorRef CBandedImage::InstallViewConverters(RowViewConverter read, RowViewConverter write, EViewAccess access) {
    if (access == EViewAccess::AccessWrite)
        read = nullptr;
    if (access == EViewAccess::AccessRead)
        write = nullptr;

    std::unique_ptr<CRowBufferTable> table;
    if (read || write) {
        table = CRowBufferTable::Make(Height());
        if (!table)
            return ECoreError::OutOfMemory;
    }
    FlushRowBuffers();
    m_rowBuffers = std::move(table);
    m_readConverter = read;
    m_writeConverter = write;
    m_access = access;
    return {};
}

void CBandedImage::RemoveView(EViewAccess access) {
    InstallViewConverters(nullptr, nullptr, access);
    m_viewType = m_type;
    m_channel = EChannel::NoChannel;
    m_channelOffset = 0;
}

void CBandedImage::TakeViewOf(const CBandedImage& other, EViewAccess access) {
    if (other.m_channel != EChannel::NoChannel)
        SetChannelView(other.m_channel, access);
    else
        SetViewType(other.m_viewType, access);
}

CErrorRef CBandedImage::RawRowPointer(uint8_t*& pixels, int row) const {
    pixels = nullptr;
    if (!IsValid())
        return ECoreError::NoData;
    if (row < 0 || row >= Height() || StartsInsideByte(0))
        return ECoreError::BadArgument;
    pixels = Row(row);
    return {};
}

CErrorRef CBandedImage::LockRow(uint8_t*& pixels, int row, int first, int count) const {
    pixels = nullptr;
    if (!IsValid())
        return ECoreError::NoData;
    if (row < 0 || row >= Height() || first < 0)
        return ECoreError::BadArgument;
    if (count == -1)
        count = Width() - first;
    if (count < 1 || count > Width() - first)
        return ECoreError::BadArgument;

    if (m_rowBuffers)
        return LockBufferedRow(pixels, row, first, count);
    if (StartsInsideByte(first))
        return ECoreError::BadArgument;
    pixels = StoredByte(row, first);
    return {};
}

uint8_t* CBandedImage::LockRowAddress(int row, int first, int count) const {
    uint8_t* pixels;
    LockRow(pixels, row, first, count);
    return pixels;
}

// Converters start at a byte, so the buffer of a packed row also holds the pixels that lead up to the first.

CErrorRef CBandedImage::LockBufferedRow(uint8_t*& pixels, int row, int first, int count) const {
    const int lead = BitInByte(first) / m_bitsPerPixel;
    RowBufferEntry& entry = m_rowBuffers->Entry(row);
    if (entry.buffer) {
        if (entry.first != first || entry.count != count)
            return ECoreError::BadArgument;
        ++entry.useCount;
    } else {
        if (!m_rowBuffers->GiveBuffer(entry, m_viewType.BytesFor(lead + count)))
            return ECoreError::OutOfMemory;
        entry.first = first;
        entry.count = count;
        entry.useCount = 1;
        if (m_readConverter)
            m_readConverter(*this, entry.buffer.get(), StoredByte(row, first), lead + count);
    }
    pixels = entry.buffer.get() + m_viewType.BytesFor(lead);
    return {};
}

void CBandedImage::UnlockBufferedRow(int row) const noexcept {
    RowBufferEntry& entry = m_rowBuffers->Entry(row);
    if (!entry.buffer || --entry.useCount > 0)
        return;
    if (m_writeConverter) {
        const int leadBits = BitInByte(entry.first);
        uint8_t* stored = StoredByte(row, entry.first);
        const uint8_t firstByte = *stored;
        m_writeConverter(*this, stored, entry.buffer.get(), leadBits / m_bitsPerPixel + entry.count);
        CopyBitRun(stored, 0, &firstByte, 0, leadBits);
    }
    m_rowBuffers->TakeBuffer(entry);
}

void CBandedImage::FlushRowBuffers() const noexcept {
    if (!m_rowBuffers)
        return;
    for (int row = 0; row < Height(); ++row) {
        m_rowBuffers->Entry(row).useCount = 1;
        UnlockBufferedRow(row);
    }
    m_rowBuffers->FreeSpare();
}
