#include "e2e/ProcessCounters.h"

#include <windows.h>

#include <tlhelp32.h>

#include <filesystem>

#include "platform/Handles.h"

namespace {

// A handle's low word is its place in a table, and Wine accepts it without the rest.
template <class Handle, class Test>
int64_t CountHandles(uintptr_t step, uintptr_t end, Test isInUse) {
    int64_t count = 0;
    for (uintptr_t value = step; value < end; value += step)
        count += isInUse(reinterpret_cast<Handle>(value)) ? 1 : 0;
    return count;
}

// The tables fill from their start and use freed places again.
constexpr uintptr_t kTableEnd = 0x4000;

bool IsOurWindow(HWND window) {
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) != 0 && process == GetCurrentProcessId();
}

bool IsIcon(HICON icon) {
    ICONINFO info = {};
    const bool valid = GetIconInfo(icon, &info);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return valid;
}

} // namespace

int64_t CountThreads() {
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread = {};
    thread.dwSize = sizeof thread;
    int64_t count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &thread); more; more = Thread32Next(snapshot.Get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    return count;
}

int64_t CountKernelHandles() {
    DWORD flags = 0;
    return CountHandles<HANDLE>(4, kTableEnd, [&](HANDLE handle) { return GetHandleInformation(handle, &flags); });
}

int64_t CountUserObjects() {
    return CountHandles<HWND>(2, kTableEnd, IsOurWindow) + CountHandles<HICON>(2, kTableEnd, IsIcon) +
           CountHandles<HACCEL>(2, kTableEnd, [](HACCEL table) { return CopyAcceleratorTableW(table, nullptr, 0); });
}

int64_t CountHeapBytes() {
    constexpr DWORD kLostByWine = 24; // Wine 8 never frees a block of this size for each themed static control
    std::array<HANDLE, 64> heaps = {};
    int64_t bytes = 0;
    for (HANDLE heap : std::span(heaps).first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);)
            bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 && entry.cbData != kLostByWine ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

int64_t CountCommittedBytes() {
    int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region = {};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) != 0; at += region.RegionSize)
        bytes += region.State == MEM_COMMIT ? static_cast<int64_t>(region.RegionSize) : 0;
    return bytes;
}

int64_t CountTemporaryFiles() {
    return std::distance(std::filesystem::directory_iterator(std::filesystem::temp_directory_path()), {});
}
