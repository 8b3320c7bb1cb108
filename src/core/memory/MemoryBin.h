// A buffer over one memory block, and the factory that makes such buffers.
#pragma once

#include <atomic>

#include "core/memory/BinAccessor.h"

class CMemoryBin final : public IBinAccessor, public IWinHandleAccessor {
public:
    // Empty after any failure.
    static BinHandle Create(uint64_t size, bool zero, EMemBlockKind kind) noexcept;
    static BinHandle CreateFromHGlobal(HGLOBAL& handle, EMemBlockKind kind, bool attach);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refCount; }
    ULONG STDMETHODCALLTYPE Release() override;

    bool Resize(uint64_t size, bool zero) override;
    uint8_t* Lock(uint64_t offset, uint64_t length) override;
    void Unlock(uint64_t offset, uint64_t length) override;
    int32_t GetLockCount() const override { return m_block ? m_block->GetLockCount() : 0; }
    uint64_t GetSize() const override { return m_block ? m_block->GetSize() : 0; }
    EMemBlockKind GetKind() const override { return m_block ? m_block->GetKind() : EMemBlockKind::MemDefault; }
    EMemBlockKind SetKind(EMemBlockKind kind) override;

    HGLOBAL DetachToHGlobal() override;
    HGLOBAL CopyToHGlobal() override;
    void AttachHGlobal(HGLOBAL& handle, EMemBlockKind kind) override;
    void CopyFromHGlobal(HGLOBAL handle, EMemBlockKind kind) override;

private:
    CMemoryBin() = default;
    ~CMemoryBin() { Replace(nullptr); }

    static CComRef<CMemoryBin> MakeEmpty();
    void Allocate(uint64_t size, bool zero, EMemBlockKind kind);
    void Replace(CMemBlock* block);
    void RequireBlock() const;

    std::atomic<ULONG> m_refCount = 1;
    CMemBlock* m_block = nullptr; // owned
};

// Its one instance is static, so references are counted but free nothing.
class CCreateBinAccessor final : public IBinCreator {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refCount; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_refCount; }

    IBinAccessor* CreateFromHGlobal(HGLOBAL& handle, EMemBlockKind kind, bool attach) override;
    IBinAccessor* Create(uint64_t size, bool zero, EMemBlockKind kind) override;

private:
    std::atomic<ULONG> m_refCount = 1;
};
