#include "core/image/ImageBand.h"

#include "core/image/BandedImage.h"

void CImageBand::Allocate(int rows, int stride, bool zero) {
    const uint64_t size = RoundUpToGranularity(static_cast<uint64_t>(-stride) * kBandRows);
    m_accessor.Lock(CreateBin(size, zero, EMemBlockKind::MemVirtual).Get());
    m_topRow = m_accessor.Pointer() + ptrdiff_t{-stride} * (rows - 1);
    m_stride = stride;
    m_lockCount = 1;
}

void CImageBand::Unlock() {
    int count = m_lockCount;
    while (count > 1 && !m_lockCount.compare_exchange_weak(count, count - 1)) {
    }
}
