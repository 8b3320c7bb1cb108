// Up to 128 rows of an image in one buffer. The rows run bottom-up, so GDI can draw a band in place.
#pragma once

#include <atomic>

#include "core/memory/LockAccessorEx.h"

class CImageBand {
public:
    // Throws OutOfMemory. A short last band gets the memory of a full one. The band then holds
    // a lock of its own for life, so its rows never move.
    void Allocate(int rows, int stride, bool zero);

    // Further locks, from any thread. An unlock too many leaves the band's own.
    void Lock() { ++m_lockCount; }
    void Unlock();

    uint8_t* TopRow() const { return m_topRow; }
    int Stride() const { return m_stride; }

private:
    CLockAccessorEx m_accessor;
    uint8_t* m_topRow = nullptr;
    int m_stride = 0; // negative
    std::atomic<int> m_lockCount = 0;
};
