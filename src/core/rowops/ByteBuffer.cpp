#include "core/rowops/ByteBuffer.h"

#include <algorithm>

ECoreError CByteBuffer::Allocate(int64_t size) {
    Free();
    if (size == 0)
        return ECoreError::None;
    m_bytes.reset(AllocBytes(size));
    if (!m_bytes)
        return ECoreError::OutOfMemory;
    std::fill_n(m_bytes.get(), size, 0);
    m_size = size;
    return ECoreError::None;
}

ECoreError CByteBuffer::Reserve(int64_t size) {
    return size <= m_size ? ECoreError::None : Allocate(size);
}

void CByteBuffer::Free() {
    m_bytes.reset();
    m_size = 0;
}
