// The stand-in's global and virtual memory, on the C heap so that the sanitizers watch it.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "FailingCalls.h"

namespace {

// Larger requests fail as they would on Windows; AddressSanitizer would end the program instead.
constexpr uint64_t kMostBytes = uint64_t{1} << 30;

struct GlobalMemory {
    void* bytes = nullptr;
    size_t size = 0;
    UINT locks = 0;
};

std::mutex g_lock;
std::set<HGLOBAL> g_handles;

GlobalMemory* Find(HGLOBAL handle) {
    const std::lock_guard guard(g_lock);
    return g_handles.contains(handle) ? static_cast<GlobalMemory*>(handle) : nullptr;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T size) {
    if (size > kMostBytes || CallFails(__func__))
        return nullptr;
    auto* memory = new GlobalMemory;
    {
        const std::lock_guard guard(g_lock);
        g_handles.insert(memory);
    }
    return GlobalReAlloc(memory, size, flags);
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T size, UINT flags) {
    GlobalMemory* memory = Find(handle);
    if (!memory || size > kMostBytes)
        return nullptr;
    memory->bytes = std::realloc(memory->bytes, std::max<size_t>(size, 1));
    if (size > memory->size)
        std::memset(static_cast<char*>(memory->bytes) + memory->size, flags & GMEM_ZEROINIT ? 0 : 0xCD,
                    size - memory->size);
    memory->size = size;
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    GlobalMemory* memory = Find(handle);
    if (!memory)
        return handle;
    const std::lock_guard guard(g_lock);
    g_handles.erase(handle);
    std::free(memory->bytes);
    delete memory;
    return nullptr;
}

void* GlobalLock(HGLOBAL handle) {
    GlobalMemory* memory = Find(handle);
    if (!memory || memory->size == 0 || CallFails(__func__))
        return nullptr;
    ++memory->locks;
    return memory->bytes;
}

BOOL GlobalUnlock(HGLOBAL handle) {
    constexpr DWORD kNotLocked = 158;
    GlobalMemory* memory = Find(handle);
    if (memory && memory->locks > 0)
        return --memory->locks > 0;
    SetLastError(kNotLocked);
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL handle) {
    const GlobalMemory* memory = Find(handle);
    return memory ? memory->size : 0;
}

UINT GlobalFlags(HGLOBAL handle) {
    const GlobalMemory* memory = Find(handle);
    return !memory ? GMEM_INVALID_HANDLE : memory->size == 0 ? GMEM_DISCARDED : memory->locks;
}

void* VirtualAlloc(void*, SIZE_T size, DWORD, DWORD) {
    return size == 0 || size > kMostBytes ? nullptr : std::calloc(size, 1);
}

BOOL VirtualFree(void* address, SIZE_T, DWORD) {
    std::free(address);
    return TRUE;
}
