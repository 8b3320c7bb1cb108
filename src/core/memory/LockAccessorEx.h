// Keeps one range of a buffer locked, and the buffer alive.
#pragma once

#include <utility>

#include "core/memory/BinAccessor.h"

class CLockAccessorEx {
public:
    explicit CLockAccessorEx(IBinAccessor* buffer = nullptr, uint64_t offset = 0, uint64_t length = 0) {
        Lock(buffer, offset, length);
    }
    CLockAccessorEx(const CLockAccessorEx&) = delete;
    CLockAccessorEx& operator=(const CLockAccessorEx&) = delete;
    ~CLockAccessorEx() { Unlock(); }

    // Ends the present lock first. Stays idle without a buffer, and when the buffer throws.
    void Lock(IBinAccessor* buffer, uint64_t offset = 0, uint64_t length = 0) {
        BinHandle next(buffer); // it may be the buffer that only we hold
        Unlock();
        m_pointer = next ? next->Lock(offset, length) : nullptr;
        if (!m_pointer)
            return;
        m_offset = offset;
        m_length = length != 0 ? length : next->GetSize() - offset;
        m_buffer = std::move(next);
    }

    void Unlock() {
        m_pointer = nullptr;
        if (const BinHandle held = std::move(m_buffer))
            held->Unlock(std::exchange(m_offset, 0), std::exchange(m_length, 0));
    }

    uint8_t* Pointer() const { return m_pointer; }
    uint64_t Length() const { return m_length; }

private:
    BinHandle m_buffer;
    uint8_t* m_pointer = nullptr;
    uint64_t m_offset = 0;
    uint64_t m_length = 0;
};
