#include "core/memory/BinAccessor.h"

#include "core/memory/MemoryBin.h"

IBinCreator& GetBinCreator() {
    static constinit CCreateBinAccessor factory; // has nothing to construct or destroy
    return factory;
}

BinHandle CreateBin(uint64_t size, bool zero, EMemBlockKind kind) {
    return BinHandle::Adopt(GetBinCreator().Create(size, zero, kind));
}

BinHandle BinAlloc(UINT flags, uint64_t size) {
    return CMemoryBin::Create(size, (flags & GMEM_ZEROINIT) != 0, EMemBlockKind::MemDefault);
}

uint8_t* LockBin(const BinHandle& bin, uint64_t offset, uint64_t length) {
    try {
        return bin ? bin->Lock(offset, length) : nullptr;
    } catch (const CErrorResult&) {
        return nullptr;
    }
}

void UnlockBin(const BinHandle& bin, uint64_t offset, uint64_t length) {
    if (bin)
        bin->Unlock(offset, length);
}

void ReleaseBin(BinHandle& bin) {
    bin.Reset();
}
