// The stand-in's temporary files and their mappings. The files have no name on disk.
#include <windows.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>
#include <map>
#include <mutex>

#include "FailingCalls.h"

namespace {

// A file, or a mapping of one.
struct OpenFile {
    int descriptor;
};

std::mutex g_lock;
std::map<const void*, size_t> g_viewSizes;

int Descriptor(HANDLE handle) {
    return static_cast<OpenFile*>(handle)->descriptor;
}

} // namespace

DWORD GetTempPathW(DWORD, wchar_t* folder) {
    return static_cast<DWORD>(std::wcslen(std::wcscpy(folder, L"temp/")));
}

UINT GetTempFileNameW(const wchar_t*, const wchar_t* prefix, UINT, wchar_t* path) {
    std::wcscpy(path, prefix);
    return CallFails(__func__) ? 0 : 1;
}

HANDLE CreateFileW(const wchar_t*, DWORD, DWORD, void*, DWORD, DWORD, HANDLE) {
    return CallFails(__func__) ? INVALID_HANDLE_VALUE : new OpenFile{memfd_create("veltrace", 0)};
}

BOOL DeleteFileW(const wchar_t*) {
    return TRUE;
}

HANDLE CreateFileMappingW(HANDLE file, void*, DWORD, DWORD sizeHigh, DWORD sizeLow, const wchar_t*) {
    struct stat64 status {};
    if (sizeHigh != 0 || CallFails(__func__) || fstat64(Descriptor(file), &status) != 0)
        return nullptr;
    if (status.st_size < sizeLow && ftruncate64(Descriptor(file), sizeLow) != 0)
        return nullptr;
    return new OpenFile{dup(Descriptor(file))};
}

void* MapViewOfFile(HANDLE mapping, DWORD, DWORD, DWORD offsetLow, SIZE_T size) {
    if (CallFails(__func__))
        return nullptr;
    void* view = mmap64(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, Descriptor(mapping), offsetLow);
    if (view == MAP_FAILED)
        return nullptr;
    const std::lock_guard guard(g_lock);
    g_viewSizes[view] = size;
    return view;
}

BOOL UnmapViewOfFile(const void* view) {
    const std::lock_guard guard(g_lock);
    const auto entry = g_viewSizes.extract(view);
    return entry && munmap(const_cast<void*>(view), entry.mapped()) == 0;
}

BOOL CloseHandle(HANDLE handle) {
    const bool closed = close(Descriptor(handle)) == 0;
    delete static_cast<OpenFile*>(handle);
    return closed;
}
