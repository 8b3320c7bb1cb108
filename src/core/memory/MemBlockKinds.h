// The five kinds of memory block.
#pragma once

#include <windows.h>

#include "core/memory/Bytes.h"
#include "core/memory/MemBlock.h"
#include "platform/Handles.h"

class CGlobalMemBlock final : public CMemBlock {
public:
    CGlobalMemBlock() : CMemBlock(EMemBlockKind::MemGlobal) {}

    // Takes over a handle with its size and its pending locks.
    void Adopt(HGLOBAL memory);
    HGLOBAL Detach() { return m_memory.Release(); }

private:
    bool Alloc(size_t size, bool zero) override;
    bool Realloc(size_t size, bool zero) override;
    bool Free() override;
    uint8_t* Lock() override;
    bool Unlock() override;

    UniqueGlobal m_memory;
};

class CHeapMemBlock final : public CMemBlock {
public:
    CHeapMemBlock() : CMemBlock(EMemBlockKind::MemHeap) {}

private:
    bool Alloc(size_t size, bool zero) override { return Realloc(size, zero); }
    bool Realloc(size_t size, bool zero) override;
    bool Free() override;
    uint8_t* Lock() override { return m_memory.get(); }

    UniqueBytes m_memory;
};

// New virtual memory reads as 0, so nothing is cleared, and no page is touched before it is used.
class CVirtualMemBlock final : public CMemBlock {
public:
    CVirtualMemBlock() : CMemBlock(EMemBlockKind::MemVirtual) {}

private:
    bool Alloc(size_t size, bool zero) override { return Realloc(size, zero); }
    bool Realloc(size_t size, bool zero) override;
    bool Free() override;
    uint8_t* Lock() override { return m_memory; }

    uint8_t* m_memory = nullptr;
};

// Takes address space only while it is locked. Windows deletes the file, even if the process dies.
class CTempFileMemBlock final : public CMemBlock {
public:
    CTempFileMemBlock() : CMemBlock(EMemBlockKind::MemTempFile) {}

private:
    bool Alloc(size_t size, bool zero) override;
    bool Realloc(size_t size, bool zero) override;
    bool Free() override;
    uint8_t* Lock() override;
    bool Unlock() override;

    UniqueKernelHandle m_file;
    UniqueKernelHandle m_mapping;
    UniqueFileView m_view;
};

// Memory that its owner keeps. The manager cannot allocate it.
class CExternalMemBlock final : public CMemBlock {
public:
    explicit CExternalMemBlock(uint8_t* memory = nullptr, size_t size = 0)
        : CMemBlock(EMemBlockKind::MemExternal), m_memory(memory) {
        m_size = size;
    }

private:
    bool Alloc(size_t /*size*/, bool /*zero*/) override { return false; }
    bool Realloc(size_t /*size*/, bool /*zero*/) override { return false; }
    bool Free() override { return true; }
    uint8_t* Lock() override { return m_memory; }

    uint8_t* m_memory;
};
