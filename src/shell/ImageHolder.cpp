#include "shell/ImageHolder.h"

#include <cstring>
#include <utility>

#include "core/ParallelRows.h"
#include "core/image/ContentBounds.h"
#include "shell/HostPixels.h"

namespace {

uint8_t* HostRow(void* data, int32_t rowBytes, int row) {
    return static_cast<uint8_t*>(data) + static_cast<ptrdiff_t>(int64_t{row} * rowBytes);
}

} // namespace

bool CImageHolder::ReadFromHost() {
    ClearImages();
    if (!m_pFilterRecord)
        return false;
    const FilterRecord& record = *m_pFilterRecord;
    const auto layout = FindHostPixelLayout(record);
    if (!layout || !record.inData || record.inRect.IsEmpty())
        return false;

    m_cropRect = {0, 0, record.inRect.Width(), record.inRect.Height()};
    if (record.haveMask && record.maskData && !record.isFloating && m_cropMode != ECropMode::IgnoreSelection)
        ReadSelection();
    if (IsRectEmpty(&m_cropRect))
        return true;

    m_resultImage.Create(m_cropRect.right - m_cropRect.left, m_cropRect.bottom - m_cropRect.top, layout->type);
    ForEachRowInParallel(m_resultImage.Width(), m_resultImage.Height(), [&](int y) {
        const uint8_t* hostRow = HostRow(record.inData, record.inRowBytes, m_cropRect.top + y);
        layout->read(m_resultImage.Row(y), hostRow + m_cropRect.left * layout->pixelBytes, record.planes,
                     m_resultImage.Width());
    });
    m_originalImage = m_resultImage;
    return true;
}

void CImageHolder::ReadSelection() {
    const FilterRecord& record = *m_pFilterRecord;
    const auto readMask = [&] {
        uint8_t* corner = HostRow(record.maskData, record.maskRowBytes, m_cropRect.top) + m_cropRect.left;
        m_selectionMask.Clear();
        m_selectionMask.CreateFromBuffer({EPixelType::Grey8, m_cropRect.right - m_cropRect.left,
                                          m_cropRect.bottom - m_cropRect.top, corner, record.maskRowBytes});
    };
    readMask();
    m_hasSelection = true;
    if (m_cropMode != ECropMode::CropToSelection)
        return;
    const RECT layer = std::exchange(m_cropRect, FindContentBounds(m_selectionMask, false));
    if (!IsRectEmpty(&m_cropRect) && !EqualRect(&m_cropRect, &layer))
        readMask();
}

bool CImageHolder::WriteToHost() const {
    if (!m_pFilterRecord || !HasImage())
        return false;
    const FilterRecord& record = *m_pFilterRecord;
    const auto layout = FindHostPixelLayout(record);
    const bool fits = record.outRect.Width() == record.inRect.Width() &&
                      record.outRect.Height() == record.inRect.Height() &&
                      m_resultImage.Width() == m_cropRect.right - m_cropRect.left &&
                      m_resultImage.Height() == m_cropRect.bottom - m_cropRect.top;
    if (!layout || !fits || !record.outData || m_resultImage.Type() != layout->type)
        return false;

    // The host does not fill the output, so what lies outside the crop, and every further plane, comes from the input.
    const size_t rowBytes = static_cast<size_t>(record.outRect.Width()) * layout->pixelBytes;
    ForEachRowInParallel(record.outRect.Width(), record.outRect.Height(), [&](int y) {
        uint8_t* hostRow = HostRow(record.outData, record.outRowBytes, y);
        std::memmove(hostRow, HostRow(record.inData, record.inRowBytes, y), rowBytes);
        if (y >= m_cropRect.top && y < m_cropRect.bottom) {
            layout->write(hostRow + m_cropRect.left * layout->pixelBytes, m_resultImage.Row(y - m_cropRect.top),
                          record.planes, m_resultImage.Width());
        }
    });
    return true;
}

bool CImageHolder::HasImage() const {
    return m_resultImage.IsValid() && (!m_hasSelection || m_selectionMask.IsValid()) && !IsRectEmpty(&m_cropRect);
}

void CImageHolder::Clear() {
    m_pFilterRecord = nullptr;
    ClearImages();
}

void CImageHolder::ClearImages() {
    m_originalImage.Clear();
    m_selectionMask.Clear();
    m_resultImage.Clear();
    m_hasSelection = false;
    m_cropRect = {};
}
