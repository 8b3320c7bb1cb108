// The core's reference-counted buffers, as interfaces in the style of COM, and the ways to get one.
// Their operations throw CErrorResult: NoData for a buffer that holds nothing, else OutOfMemory.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include "core/ErrorResult.h"
#include "core/memory/MemBlock.h"
#include "platform/ComRef.h"

constexpr IID IID_IBinAccessor{0x8C90B9A7, 0x6DA9, 0x4268, {0x9E, 0xB9, 0xA3, 0xBE, 0xBC, 0x62, 0xF0, 0xF0}};
constexpr IID IID_IWinHandleAccessor{0x35EC4149, 0xECB6, 0x459D, {0x9E, 0x33, 0x1D, 0x5E, 0x0E, 0x65, 0x08, 0xE0}};
constexpr IID IID_IBinCreator{0xA2BFB49F, 0x77EE, 0x42D6, {0x99, 0xD2, 0x81, 0x6F, 0xE1, 0x7A, 0x14, 0xDF}};

// Thrown for a global-memory handle that is null, freed or discarded.
class CBadHandleError : public CErrorResult {
public:
    CBadHandleError() : CErrorResult(ECoreError::BadArgument) {}
};

// A length of 0 means: to the end of the buffer.
struct IBinAccessor : IUnknown {
    // Drops all pending locks. False keeps the old size and bytes.
    virtual bool Resize(uint64_t size, bool zero) = 0;
    virtual uint8_t* Lock(uint64_t offset = 0, uint64_t length = 0) = 0;
    virtual void Unlock(uint64_t offset = 0, uint64_t length = 0) = 0;
    virtual int32_t GetLockCount() const = 0;
    virtual uint64_t GetSize() const = 0;
    virtual EMemBlockKind GetKind() const = 0;
    // Moves the bytes of an unlocked buffer. Answers the kind that it has then, or MemDefault after a failure.
    virtual EMemBlockKind SetKind(EMemBlockKind kind) = 0;
};

struct IWinHandleAccessor : IUnknown {
    // Leaves the buffer holding nothing.
    virtual HGLOBAL DetachToHGlobal() = 0;
    virtual HGLOBAL CopyToHGlobal() = 0;
    // Takes the handle over and sets it to null.
    virtual void AttachHGlobal(HGLOBAL& handle, EMemBlockKind kind) = 0;
    virtual void CopyFromHGlobal(HGLOBAL handle, EMemBlockKind kind) = 0;
};

// The caller gets the new buffer's only reference.
struct IBinCreator : IUnknown {
    virtual IBinAccessor* CreateFromHGlobal(HGLOBAL& handle, EMemBlockKind kind, bool attach) = 0;
    virtual IBinAccessor* Create(uint64_t size, bool zero, EMemBlockKind kind) = 0;
};

using BinHandle = CComRef<IBinAccessor>;

// The one factory, which outlives every static image.
IBinCreator& GetBinCreator();

BinHandle CreateBin(uint64_t size, bool zero, EMemBlockKind kind);

// The helpers below never throw; they answer an empty handle or null. Of the flags only GMEM_ZEROINIT counts.
BinHandle BinAlloc(UINT flags, uint64_t size);
uint8_t* LockBin(const BinHandle& bin, uint64_t offset = 0, uint64_t length = 0);
void UnlockBin(const BinHandle& bin, uint64_t offset = 0, uint64_t length = 0);
void ReleaseBin(BinHandle& bin);
