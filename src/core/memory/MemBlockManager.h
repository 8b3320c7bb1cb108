// Makes, resizes and frees the memory blocks, and exchanges them with Windows' global memory.
// Any thread may call it. Nothing here throws: a failure is null or false, and changes nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>

#include "core/memory/MemBlock.h"

struct MemoryStatistics {
    uint64_t bytes = 0;
    uint64_t peakBytes = 0;
    int64_t blockCount = 0;
    int64_t peakBlockCount = 0;
};

class CMemBlockManager {
public:
    static constexpr EMemBlockKind kDefaultKind = EMemBlockKind::MemVirtual;
    // Requests for the default kind go to a temporary file from this size on.
    static constexpr uint64_t kTempFileThreshold = 16 << 20;

    static CMemBlockManager& Instance();

    // An empty block that is not listed; null for a value that names no kind.
    static std::unique_ptr<CMemBlock> MakeBlock(EMemBlockKind kind);

    CMemBlock* Alloc(uint64_t size, bool zero, EMemBlockKind kind = EMemBlockKind::MemDefault);
    // These two drop the block's pending locks, even when they fail.
    bool Resize(CMemBlock* block, uint64_t size, bool zero);
    bool Free(CMemBlock* block);

    // Moves the handle's bytes into a block, and sets the handle to null.
    CMemBlock* AdoptHGlobal(HGLOBAL& handle, EMemBlockKind kind);
    CMemBlock* CopyFromHGlobal(HGLOBAL handle, EMemBlockKind kind);
    HGLOBAL CopyToHGlobal(CMemBlock* block);
    // Moves the block's bytes into a handle, frees the block and sets it to null.
    HGLOBAL DetachToHGlobal(CMemBlock*& block);

    MemoryStatistics Statistics() const;

private:
    friend class CMemoryBin;

    CMemBlock* List(std::unique_ptr<CMemBlock> block);
    void Unlist(CMemBlock* block);
    void CountBytes(uint64_t before, uint64_t after);
    static void Relabel(CMemBlock& block, EMemBlockKind kind) { block.m_kind = kind; }

    mutable std::recursive_mutex m_lock;
    CMemBlock* m_head = nullptr; // the newest
    MemoryStatistics m_statistics;
};

// False for null, freed and discarded handles.
bool IsValidHGlobal(HGLOBAL handle);
