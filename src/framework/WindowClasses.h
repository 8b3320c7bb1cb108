// What the module sets up with the system in order to make windows. Internal to the window layer.
#pragma once

#include <windows.h>

// The name of the module's plain window class with these CS_ flags, registered on first use.
// Null when that fails.
const wchar_t* GetPlainWindowClass(UINT classStyle, WNDPROC procedure);

// Windows made within the scope follow the code module's own manifest (resource 2) and not the host's: when it
// depends on version 6 of the common controls, they are themed in any host.
// It is kept around creation only, so that the host's own windows never come under it.
class CThemedControlsScope {
public:
    CThemedControlsScope();
    CThemedControlsScope(const CThemedControlsScope&) = delete;
    CThemedControlsScope& operator=(const CThemedControlsScope&) = delete;
    ~CThemedControlsScope();

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

// A class that outlived the module would point at its unloaded window procedure.
void ReleaseWindowClasses();
