// A growable run of zeroed bytes that reports a lack of memory instead of throwing.
#pragma once

#include <cstdint>

#include "core/ErrorResult.h"
#include "core/memory/Bytes.h"

class CByteBuffer {
public:
    // Drops the old bytes first. After a failure the size is 0.
    [[nodiscard]] ECoreError Allocate(int64_t size);
    // Allocates only when the buffer is smaller than `size`; the content is not carried over.
    [[nodiscard]] ECoreError Reserve(int64_t size);
    void Free();

    uint8_t* Bytes() const { return m_bytes.get(); }
    int64_t Size() const { return m_size; }

private:
    UniqueBytes m_bytes;
    int64_t m_size = 0;
};
