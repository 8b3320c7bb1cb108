#include "core/memory/MemBlockKinds.h"

#include <algorithm>
#include <cstring>

namespace {

UINT GlobalFlagsFor(bool zero) {
    return GMEM_MOVEABLE | (zero ? GMEM_ZEROINIT : 0);
}

UniqueKernelHandle CreateTemporaryFile() {
    constexpr DWORD kFolderLength = 1024;
    wchar_t folder[kFolderLength];
    wchar_t path[MAX_PATH];
    const DWORD length = GetTempPathW(kFolderLength, folder);
    if (length == 0 || length >= kFolderLength || GetTempFileNameW(folder, L"~QMX", 0, path) == 0)
        return {};
    UniqueKernelHandle file(CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file)
        DeleteFileW(path); // naming it has made it
    return file;
}

DWORD High(uint64_t value) {
    return static_cast<DWORD>(value >> 32);
}

DWORD Low(uint64_t value) {
    return static_cast<DWORD>(value);
}

bool ClearMappedBytes(HANDLE mapping, size_t from, size_t to) {
    const size_t start = from - from % kAllocationGranularity;
    const UniqueFileView view(MapViewOfFile(mapping, FILE_MAP_WRITE, High(start), Low(start), to - start));
    if (view)
        std::memset(static_cast<uint8_t*>(view.Get()) + (from - start), 0, to - from);
    return static_cast<bool>(view);
}

} // namespace

void CGlobalMemBlock::Adopt(HGLOBAL memory) {
    m_memory.Reset(memory);
    m_size = GlobalSize(memory);
    m_lockCount = static_cast<int32_t>(GlobalFlags(memory) & GMEM_LOCKCOUNT);
}

bool CGlobalMemBlock::Alloc(size_t size, bool zero) {
    m_memory.Reset(GlobalAlloc(GlobalFlagsFor(zero), size));
    return static_cast<bool>(m_memory);
}

bool CGlobalMemBlock::Realloc(size_t size, bool zero) {
    HGLOBAL resized = GlobalReAlloc(m_memory.Get(), size, GlobalFlagsFor(zero));
    if (!resized)
        return false;
    m_memory.Release();
    m_memory.Reset(resized);
    return true;
}

bool CGlobalMemBlock::Free() {
    if (m_memory && GlobalFree(m_memory.Get()))
        return false;
    m_memory.Release();
    return true;
}

uint8_t* CGlobalMemBlock::Lock() {
    return static_cast<uint8_t*>(GlobalLock(m_memory.Get()));
}

bool CGlobalMemBlock::Unlock() {
    SetLastError(NO_ERROR); // the last unlock answers false too, and is no error
    return GlobalUnlock(m_memory.Get()) || GetLastError() == NO_ERROR;
}

bool CHeapMemBlock::Realloc(size_t size, bool zero) {
    UniqueBytes resized(AllocBytes(static_cast<int64_t>(size)));
    if (!resized)
        return false;
    const size_t kept = std::min(m_size, size);
    std::copy_n(m_memory.get(), kept, resized.get());
    if (zero)
        std::fill_n(resized.get() + kept, size - kept, 0);
    m_memory = std::move(resized);
    return true;
}

bool CHeapMemBlock::Free() {
    m_memory.reset();
    return true;
}

bool CVirtualMemBlock::Realloc(size_t size, bool /*zero*/) {
    auto* resized = static_cast<uint8_t*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!resized)
        return false;
    std::copy_n(m_memory, std::min(m_size, size), resized);
    if (!Free()) {
        VirtualFree(resized, 0, MEM_RELEASE);
        return false;
    }
    m_memory = resized;
    return true;
}

bool CVirtualMemBlock::Free() {
    if (m_memory && !VirtualFree(m_memory, 0, MEM_RELEASE))
        return false;
    m_memory = nullptr;
    return true;
}

bool CTempFileMemBlock::Alloc(size_t size, bool zero) {
    m_file = CreateTemporaryFile();
    return m_file && Realloc(size, zero);
}

// The old mapping stays until the new one is ready, so a failure loses nothing.
bool CTempFileMemBlock::Realloc(size_t size, bool zero) {
    const uint64_t fileSize = RoundUpToGranularity(size);
    UniqueKernelHandle mapping(
        CreateFileMappingW(m_file.Get(), nullptr, PAGE_READWRITE, High(fileSize), Low(fileSize), nullptr));
    if (!mapping || (zero && size > m_size && !ClearMappedBytes(mapping.Get(), m_size, size)))
        return false;
    m_mapping = std::move(mapping);
    return true;
}

bool CTempFileMemBlock::Free() {
    m_view.Reset();
    m_mapping.Reset();
    m_file.Reset();
    return true;
}

uint8_t* CTempFileMemBlock::Lock() {
    if (!m_view)
        m_view.Reset(MapViewOfFile(m_mapping.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, m_size));
    return static_cast<uint8_t*>(m_view.Get());
}

bool CTempFileMemBlock::Unlock() {
    if (m_lockCount == 1)
        m_view.Reset();
    return true;
}
