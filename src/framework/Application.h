// The module's application object, and the scope in which the module visits its host's user interface.
#pragma once

#include <windows.h>

// A module has one application object, a static. Its DllMain calls InitInstance and ExitInstance;
// both run under the loader lock and so must neither make windows nor wait for threads.
class CApplication {
public:
    CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    virtual ~CApplication();

    // The application object, or null in a program without one.
    static CApplication* Current();

    // False refuses to load the module.
    virtual bool InitInstance();
    // Unregisters the module's window classes. An override calls this last.
    virtual int ExitInstance();
};

// Lives for one call from the host. It names the host's window, which then owns the dialogs and
// message boxes that have no parent of their own and is disabled while they are open.
//
// In a host that scales per monitor, with its window on a monitor of another DPI than the system's,
// windows made within the scope use the system's DPI, the only one that ScaleForDpi knows, and Windows
// stretches them to fit that monitor.
class CHostWindowScope {
public:
    // Without a valid window, the thread's active window stands for the host.
    explicit CHostWindowScope(HWND hostWindow = nullptr);
    CHostWindowScope(const CHostWindowScope&) = delete;
    CHostWindowScope& operator=(const CHostWindowScope&) = delete;
    ~CHostWindowScope();

private:
    HWND m_previousWindow;
    HANDLE m_previousDpiContext = nullptr;
};

// The top-level window of the innermost CHostWindowScope, or null. A modal dialog is such a scope too.
HWND GetHostWindow();

// The top-level window that should own a popup: the one around `parent`; without a parent the host's
// window or, while that is disabled, its frontmost dialog; else the thread's active window, or null.
HWND FindPopupOwner(HWND parent = nullptr);
