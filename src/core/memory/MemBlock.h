// A run of bytes in one of five kinds of storage. As with Windows' moveable memory, the bytes have an
// address only between a lock and its unlock. CMemBlockManager makes and frees the blocks.
#pragma once

#include <cstddef>
#include <cstdint>

enum class EMemBlockKind : int32_t {
    MemDefault = 0, // only a request: the manager chooses
    MemGlobal = 1,
    MemHeap = 2,
    MemVirtual = 3,
    MemTempFile = 4,
    MemExternal = 10,
};

// Windows hands out address space, and maps files, in steps of this size.
constexpr uint64_t kAllocationGranularity = 65536;

constexpr uint64_t RoundUpToGranularity(uint64_t size) {
    return (size + kAllocationGranularity - 1) / kAllocationGranularity * kAllocationGranularity;
}

class CMemBlock {
public:
    CMemBlock(const CMemBlock&) = delete;
    CMemBlock& operator=(const CMemBlock&) = delete;
    virtual ~CMemBlock() = default;

    EMemBlockKind GetKind() const { return m_kind; }
    uint64_t GetSize() const { return m_size; }
    int32_t GetLockCount() const { return m_lockCount; }

    // Null for an empty block, or when the storage cannot be locked.
    uint8_t* LockData(uint64_t offset = 0) {
        uint8_t* bytes = m_size != 0 ? Lock() : nullptr;
        if (!bytes)
            return nullptr;
        ++m_lockCount;
        return bytes + offset;
    }

    bool UnlockData() {
        if (m_lockCount == 0 || !Unlock())
            return false;
        --m_lockCount;
        return true;
    }

protected:
    explicit CMemBlock(EMemBlockKind kind) : m_kind(kind) {}

    size_t m_size = 0; // as requested, not rounded
    int32_t m_lockCount = 0;

private:
    friend class CMemBlockManager;

    // Each of these leaves the block as it was when it fails.
    virtual bool Alloc(size_t size, bool zero) = 0;
    virtual bool Realloc(size_t size, bool zero) = 0; // keeps the bytes that both sizes hold
    virtual bool Free() = 0;
    virtual uint8_t* Lock() = 0;
    virtual bool Unlock() { return true; }

    EMemBlockKind m_kind;
    CMemBlock* m_next = nullptr; // older, in the manager's list
    CMemBlock* m_prev = nullptr; // newer
};
