// COM on a thread that is the host's.
#pragma once

#include <windows.h>

#include <objbase.h>

#include "platform/ComRef.h"

// Makes COM usable for a scope, and leaves the thread's COM state as it was found.
class CComScope {
public:
    CComScope() : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    CComScope(const CComScope&) = delete;
    CComScope& operator=(const CComScope&) = delete;
    ~CComScope() {
        if (m_entered)
            CoUninitialize();
    }

private:
    bool m_entered; // false when the host chose another apartment, which serves as well
};
