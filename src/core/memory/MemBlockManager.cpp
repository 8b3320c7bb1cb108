#include "core/memory/MemBlockManager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/memory/MemBlockKinds.h"

using enum EMemBlockKind;

namespace {

// Made before, and destroyed after, every static image.
[[gnu::init_priority(101)]] CMemBlockManager g_manager;

template <class Block>
std::unique_ptr<Block> NewBlock() {
    return std::unique_ptr<Block>(new (std::nothrow) Block);
}

bool FitsAddressSpace(uint64_t size) {
    return size <= PTRDIFF_MAX;
}

bool HoldsBytes(HGLOBAL handle) {
    return IsValidHGlobal(handle) && GlobalSize(handle) != 0;
}

void DropLocks(CMemBlock& block) {
    while (block.UnlockData()) {
    }
}

// Calls copy(block's bytes, handle's bytes) while both are locked.
template <class Copy>
bool WithBothLocked(CMemBlock& block, HGLOBAL handle, Copy copy) {
    uint8_t* blockBytes = block.LockData();
    void* handleBytes = GlobalLock(handle);
    if (blockBytes && handleBytes)
        copy(blockBytes, handleBytes);
    if (handleBytes)
        GlobalUnlock(handle);
    if (blockBytes)
        block.UnlockData();
    return blockBytes && handleBytes;
}

} // namespace

bool IsValidHGlobal(HGLOBAL handle) {
    return handle && (GlobalFlags(handle) & (GMEM_INVALID_HANDLE | GMEM_DISCARDED)) == 0;
}

CMemBlockManager& CMemBlockManager::Instance() {
    return g_manager;
}

std::unique_ptr<CMemBlock> CMemBlockManager::MakeBlock(EMemBlockKind kind) {
    switch (kind) {
        case MemGlobal: return NewBlock<CGlobalMemBlock>();
        case MemHeap: return NewBlock<CHeapMemBlock>();
        case MemVirtual: return NewBlock<CVirtualMemBlock>();
        case MemTempFile: return NewBlock<CTempFileMemBlock>();
        case MemExternal: return NewBlock<CExternalMemBlock>();
        default: return nullptr;
    }
}

CMemBlock* CMemBlockManager::Alloc(uint64_t size, bool zero, EMemBlockKind kind) {
    const std::lock_guard guard(m_lock);
    if (kind == MemDefault)
        kind = size >= kTempFileThreshold ? MemTempFile : kDefaultKind;
    std::unique_ptr<CMemBlock> block = MakeBlock(kind);
    if (!block || !FitsAddressSpace(size) || !block->Alloc(static_cast<size_t>(size), zero))
        return nullptr;
    block->m_size = static_cast<size_t>(size);
    return List(std::move(block));
}

bool CMemBlockManager::Resize(CMemBlock* block, uint64_t size, bool zero) {
    const std::lock_guard guard(m_lock);
    if (!block)
        return false;
    DropLocks(*block);
    if (!FitsAddressSpace(size) || !block->Realloc(static_cast<size_t>(size), zero))
        return false;
    CountBytes(block->m_size, size);
    block->m_size = static_cast<size_t>(size);
    block->m_lockCount = 0;
    return true;
}

bool CMemBlockManager::Free(CMemBlock* block) {
    const std::lock_guard guard(m_lock);
    if (!block)
        return false;
    DropLocks(*block);
    if (!block->Free())
        return false;
    Unlist(block);
    delete block;
    return true;
}

CMemBlock* CMemBlockManager::AdoptHGlobal(HGLOBAL& handle, EMemBlockKind kind) {
    const std::lock_guard guard(m_lock);
    if (kind != MemGlobal) {
        CMemBlock* copy = CopyFromHGlobal(handle, kind == MemDefault ? kDefaultKind : kind);
        if (copy)
            GlobalFree(std::exchange(handle, nullptr));
        return copy;
    }
    std::unique_ptr<CGlobalMemBlock> block = NewBlock<CGlobalMemBlock>();
    if (!block || !HoldsBytes(handle))
        return nullptr;
    block->Adopt(std::exchange(handle, nullptr));
    return List(std::move(block));
}

CMemBlock* CMemBlockManager::CopyFromHGlobal(HGLOBAL handle, EMemBlockKind kind) {
    const std::lock_guard guard(m_lock);
    CMemBlock* block = HoldsBytes(handle) ? Alloc(GlobalSize(handle), false, kind) : nullptr;
    if (block && WithBothLocked(*block, handle, [&](void* to, void* from) { std::memcpy(to, from, block->m_size); }))
        return block;
    Free(block);
    return nullptr;
}

HGLOBAL CMemBlockManager::CopyToHGlobal(CMemBlock* block) {
    const std::lock_guard guard(m_lock);
    UniqueGlobal copy(block ? GlobalAlloc(GMEM_MOVEABLE, block->m_size) : nullptr);
    if (copy && WithBothLocked(*block, copy.Get(), [&](void* from, void* to) { std::memcpy(to, from, block->m_size); }))
        return copy.Release();
    return nullptr;
}

HGLOBAL CMemBlockManager::DetachToHGlobal(CMemBlock*& block) {
    const std::lock_guard guard(m_lock);
    if (!block)
        return nullptr;
    DropLocks(*block);
    HGLOBAL handle = block->m_kind == MemGlobal ? static_cast<CGlobalMemBlock*>(block)->Detach() : CopyToHGlobal(block);
    if (handle)
        Free(std::exchange(block, nullptr));
    return handle;
}

MemoryStatistics CMemBlockManager::Statistics() const {
    const std::lock_guard guard(m_lock);
    return m_statistics;
}

CMemBlock* CMemBlockManager::List(std::unique_ptr<CMemBlock> block) {
    block->m_next = m_head;
    if (m_head)
        m_head->m_prev = block.get();
    m_head = block.release();
    CountBytes(0, m_head->m_size);
    m_statistics.peakBlockCount = std::max(m_statistics.peakBlockCount, ++m_statistics.blockCount);
    return m_head;
}

void CMemBlockManager::Unlist(CMemBlock* block) {
    (block->m_prev ? block->m_prev->m_next : m_head) = block->m_next;
    if (block->m_next)
        block->m_next->m_prev = block->m_prev;
    CountBytes(block->m_size, 0);
    --m_statistics.blockCount;
}

void CMemBlockManager::CountBytes(uint64_t before, uint64_t after) {
    m_statistics.bytes = m_statistics.bytes - before + after;
    m_statistics.peakBytes = std::max(m_statistics.peakBytes, m_statistics.bytes);
}
