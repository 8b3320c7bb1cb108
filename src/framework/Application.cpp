#include "framework/Application.h"

#include "framework/WindowClasses.h"
#include "platform/FindExport.h"

namespace {

CApplication* g_application = nullptr;
HWND g_hostWindow = nullptr;

// Null before Windows 10, where a thread has no DPI awareness of its own.
template <class Function>
Function* FindUserFunction(const char* name) {
    return FindExport<Function>(GetModuleHandleW(L"user32.dll"), name);
}

bool ThreadScalesPerMonitor() {
    constexpr int kPerMonitorAware = 2;
    auto* getContext = FindUserFunction<HANDLE WINAPI()>("GetThreadDpiAwarenessContext");
    auto* getAwareness = FindUserFunction<int WINAPI(HANDLE)>("GetAwarenessFromDpiAwarenessContext");
    return getContext && getAwareness && getAwareness(getContext()) == kPerMonitorAware;
}

// True when the host's window lies on a monitor whose DPI is not the system's, for which all our lengths are
// scaled. Only there do our windows need the system to stretch them. Elsewhere they are right as they are, and
// stretching could only go wrong: a window manager that keeps a DPI of its own, such as a desktop process
// started before the DPI was changed, then hit-tests them at the wrong scale and they never see the pointer.
bool HostMonitorHasOtherDpi(HWND host) {
    auto* windowDpi = FindUserFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    auto* systemDpi = FindUserFunction<UINT WINAPI()>("GetDpiForSystem");
    return host && windowDpi && systemDpi && windowDpi(host) != systemDpi();
}

// Answers the previous context.
HANDLE SetThreadDpiContext(HANDLE context) {
    auto* setContext = FindUserFunction<HANDLE WINAPI(HANDLE)>("SetThreadDpiAwarenessContext");
    return setContext ? setContext(context) : nullptr;
}

} // namespace

CApplication::CApplication() {
    g_application = this;
}

CApplication::~CApplication() {
    if (g_application == this)
        g_application = nullptr;
}

CApplication* CApplication::Current() {
    return g_application;
}

bool CApplication::InitInstance() {
    return true;
}

int CApplication::ExitInstance() {
    ReleaseWindowClasses();
    return 0;
}

CHostWindowScope::CHostWindowScope(HWND hostWindow) : m_previousWindow(g_hostWindow) {
    g_hostWindow = IsWindow(hostWindow) ? GetAncestor(hostWindow, GA_ROOT) : GetActiveWindow();
    if (ThreadScalesPerMonitor() && HostMonitorHasOtherDpi(g_hostWindow)) {
        constexpr INT_PTR kSystemAware = -2;
        m_previousDpiContext = SetThreadDpiContext(reinterpret_cast<HANDLE>(kSystemAware));
    }
}

CHostWindowScope::~CHostWindowScope() {
    if (m_previousDpiContext)
        SetThreadDpiContext(m_previousDpiContext);
    g_hostWindow = m_previousWindow;
}

HWND GetHostWindow() {
    return IsWindow(g_hostWindow) ? g_hostWindow : nullptr;
}

HWND FindPopupOwner(HWND parent) {
    if (parent)
        return GetAncestor(parent, GA_ROOT);
    HWND host = GetHostWindow();
    if (!host)
        return GetActiveWindow();
    return IsWindowEnabled(host) ? host : GetLastActivePopup(host);
}
