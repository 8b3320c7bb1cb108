#include "core/memory/MemoryBin.h"

#include <cstring>
#include <utility>

#include "core/memory/LockAccessorEx.h"
#include "core/memory/MemBlockManager.h"

namespace {

CMemBlockManager& Manager() {
    return CMemBlockManager::Instance();
}

template <class Pointer>
Pointer OrOutOfMemory(Pointer result) {
    if (!result)
        throw CErrorResult(ECoreError::OutOfMemory);
    return result;
}

void RequireValid(HGLOBAL handle) {
    if (!IsValidHGlobal(handle))
        throw CBadHandleError();
}

// Answers a QueryInterface with what was found.
HRESULT HandOut(IUnknown* found, void** object) {
    *object = found;
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

} // namespace

CComRef<CMemoryBin> CMemoryBin::MakeEmpty() {
    return CComRef<CMemoryBin>::Adopt(OrOutOfMemory(new (std::nothrow) CMemoryBin));
}

BinHandle CMemoryBin::Create(uint64_t size, bool zero, EMemBlockKind kind) noexcept {
    try {
        const CComRef<CMemoryBin> bin = MakeEmpty();
        bin->Allocate(size, zero, kind);
        return BinHandle(bin.Get());
    } catch (const CErrorResult&) {
        return {};
    }
}

BinHandle CMemoryBin::CreateFromHGlobal(HGLOBAL& handle, EMemBlockKind kind, bool attach) {
    const CComRef<CMemoryBin> bin = MakeEmpty();
    if (attach)
        bin->AttachHGlobal(handle, kind);
    else
        bin->CopyFromHGlobal(handle, kind);
    return BinHandle(bin.Get());
}

HRESULT CMemoryBin::QueryInterface(REFIID iid, void** object) {
    if (iid == IID_IWinHandleAccessor)
        return HandOut(static_cast<IWinHandleAccessor*>(this), object);
    return HandOut(iid == IID_IBinAccessor || iid == IID_IUnknown ? static_cast<IBinAccessor*>(this) : nullptr, object);
}

ULONG CMemoryBin::Release() {
    const ULONG remaining = --m_refCount;
    if (remaining == 0)
        delete this;
    return remaining;
}

bool CMemoryBin::Resize(uint64_t size, bool zero) {
    RequireBlock();
    return Manager().Resize(m_block, size, zero);
}

uint8_t* CMemoryBin::Lock(uint64_t offset, uint64_t /*length*/) {
    RequireBlock();
    return OrOutOfMemory(m_block->LockData(offset));
}

void CMemoryBin::Unlock(uint64_t /*offset*/, uint64_t /*length*/) {
    if (m_block)
        m_block->UnlockData();
}

EMemBlockKind CMemoryBin::SetKind(EMemBlockKind kind) {
    if (GetKind() == kind || GetLockCount() > 0 || GetSize() == 0)
        return GetKind();
    try {
        const CComRef<CMemoryBin> moved = MakeEmpty();
        moved->Allocate(GetSize(), false, kind);
        std::memcpy(CLockAccessorEx(moved.Get()).Pointer(), CLockAccessorEx(this).Pointer(),
                    static_cast<size_t>(GetSize()));
        std::swap(m_block, moved->m_block);
        CMemBlockManager::Relabel(*m_block, kind); // a request for the default goes on reporting it
        return kind;
    } catch (const CErrorResult&) {
        return EMemBlockKind::MemDefault;
    }
}

HGLOBAL CMemoryBin::DetachToHGlobal() {
    RequireBlock();
    return OrOutOfMemory(Manager().DetachToHGlobal(m_block));
}

HGLOBAL CMemoryBin::CopyToHGlobal() {
    RequireBlock();
    return OrOutOfMemory(Manager().CopyToHGlobal(m_block));
}

void CMemoryBin::AttachHGlobal(HGLOBAL& handle, EMemBlockKind kind) {
    RequireValid(handle);
    Replace(nullptr);
    Replace(OrOutOfMemory(Manager().AdoptHGlobal(handle, kind)));
}

void CMemoryBin::CopyFromHGlobal(HGLOBAL handle, EMemBlockKind kind) {
    RequireValid(handle);
    Replace(nullptr);
    Replace(OrOutOfMemory(Manager().CopyFromHGlobal(handle, kind)));
}

void CMemoryBin::Allocate(uint64_t size, bool zero, EMemBlockKind kind) {
    Replace(OrOutOfMemory(Manager().Alloc(size, zero, kind)));
}

void CMemoryBin::Replace(CMemBlock* block) {
    Manager().Free(std::exchange(m_block, block));
}

void CMemoryBin::RequireBlock() const {
    if (!m_block)
        throw CErrorResult(ECoreError::NoData);
}

HRESULT CCreateBinAccessor::QueryInterface(REFIID iid, void** object) {
    return HandOut(iid == IID_IBinCreator || iid == IID_IUnknown ? this : nullptr, object);
}

IBinAccessor* CCreateBinAccessor::CreateFromHGlobal(HGLOBAL& handle, EMemBlockKind kind, bool attach) {
    return CMemoryBin::CreateFromHGlobal(handle, kind, attach).Detach();
}

IBinAccessor* CCreateBinAccessor::Create(uint64_t size, bool zero, EMemBlockKind kind) {
    return OrOutOfMemory(CMemoryBin::Create(size, zero, kind).Detach());
}
