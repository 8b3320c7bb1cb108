// Owners for Windows handles: each is an alias of one template that closes what it holds.
#pragma once

#include <windows.h>

#include <utility>

template <class Handle, class Closer>
class CUniqueHandle {
public:
    CUniqueHandle() = default;
    // INVALID_HANDLE_VALUE counts as no handle, so the result of any creating call can be passed.
    explicit CUniqueHandle(Handle handle) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    CUniqueHandle(CUniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~CUniqueHandle() { Reset(); }

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Hands the handle over without closing it.
    Handle Release() { return std::exchange(m_handle, nullptr); }

    void Reset(Handle handle = nullptr) {
        if (Handle old = std::exchange(m_handle, handle == INVALID_HANDLE_VALUE ? nullptr : handle))
            Closer{}(old);
    }

    // For calls that return the handle through a pointer.
    Handle* Put() {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

// The address of an imported function is no constant, so the closing call is wrapped in a type.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELTRACE_HANDLE_OWNER(Name, Handle, Close)              \
    struct Name##Closer {                                       \
        void operator()(Handle handle) const { Close(handle); } \
    };                                                          \
    using Name = CUniqueHandle<Handle, Name##Closer>
// NOLINTEND(bugprone-macro-parentheses)

VELTRACE_HANDLE_OWNER(UniqueKernelHandle, HANDLE, CloseHandle);
VELTRACE_HANDLE_OWNER(UniqueFind, HANDLE, FindClose);
VELTRACE_HANDLE_OWNER(UniqueGlobal, HGLOBAL, GlobalFree);
VELTRACE_HANDLE_OWNER(UniqueFileView, void*, UnmapViewOfFile);
VELTRACE_HANDLE_OWNER(UniqueModule, HMODULE, FreeLibrary);
VELTRACE_HANDLE_OWNER(UniqueKey, HKEY, RegCloseKey);
VELTRACE_HANDLE_OWNER(UniqueMemoryDC, HDC, DeleteDC);
VELTRACE_HANDLE_OWNER(UniqueBitmap, HBITMAP, DeleteObject);
VELTRACE_HANDLE_OWNER(UniqueBrush, HBRUSH, DeleteObject);
VELTRACE_HANDLE_OWNER(UniquePen, HPEN, DeleteObject);
VELTRACE_HANDLE_OWNER(UniqueFont, HFONT, DeleteObject);
VELTRACE_HANDLE_OWNER(UniqueRegion, HRGN, DeleteObject);
VELTRACE_HANDLE_OWNER(UniquePalette, HPALETTE, DeleteObject);
VELTRACE_HANDLE_OWNER(UniqueIcon, HICON, DestroyIcon);
VELTRACE_HANDLE_OWNER(UniqueCursor, HCURSOR, DestroyCursor);
VELTRACE_HANDLE_OWNER(UniqueAccelerators, HACCEL, DestroyAcceleratorTable);
