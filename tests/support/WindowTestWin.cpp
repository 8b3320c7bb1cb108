#include "support/WindowTest.h"

#include "framework/Drawing.h"
#include "framework/Resources.h"

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition) {
    constexpr ULONGLONG kPatienceMs = 30000;
    constexpr DWORD kPollMs = 5;
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (GetTickCount64() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return true;
}

void Xdotool(const std::string& arguments) {
    std::string command = "/usr/bin/xdotool " + arguments;
    STARTUPINFOA startup = {};
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA("/usr/bin/xdotool", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

bool IsATipShown() {
    for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, nullptr, L"MultiLine ToolTip Wnd"));) {
        if (IsWindowVisible(tip))
            return true;
    }
    return false;
}

CDeferredAction::CDeferredAction(std::function<void()> action, std::function<bool()> ready)
    : m_action(std::move(action)), m_ready(std::move(ready)) {
    Create({.style = 0, .parent = HWND_MESSAGE});
    StartTimer(1, USER_TIMER_MINIMUM);
}

void CDeferredAction::OnTimer(UINT_PTR id) {
    if (!m_ready || m_ready()) {
        StopTimer(id);
        m_action();
    }
}

WindowPixels CaptureWindow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client = {};
    GetClientRect(window, &client);
    WindowPixels pixels = {{client.right, client.bottom},
                           std::vector<COLORREF>(static_cast<size_t>(client.right) * client.bottom)};

    // Unlike the window's own context, this one includes the children.
    HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    const CMemoryDC copy(source, pixels.size);
    BitBlt(copy, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);

    BITMAPINFO format = {};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(copy, copy.Bitmap(), 0, client.bottom, pixels.colors.data(), &format, DIB_RGB_COLORS);
    for (COLORREF& color : pixels.colors)
        color = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    return pixels;
}

int CountGdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    // Wine keeps no count, but takes a bare index into its table of objects for a handle.
    int count = 0;
    for (UINT_PTR index = 1; index <= UINT16_MAX; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int GdiObjectsLeakedBy(int rounds, const std::function<void(int round)>& action) {
    constexpr int kWarmUpRounds = 60;
    for (int round = 0; round < kWarmUpRounds; ++round)
        action(round);
    const int before = CountGdiObjects();
    {
        const UniqueBrush probe(CreateSolidBrush(0));
        EXPECT_EQ(CountGdiObjects(), before + 1) << "the count would miss a leak";
    }
    for (int round = 0; round < rounds; ++round)
        action(round);
    return CountGdiObjects() - before;
}

CLanguageModuleScope::CLanguageModuleScope()
    : CLanguageModuleScope(sizeof(void*) == 8 ? VELTRACE_DIST_DIR "/Languages_x64/VT_EN_x64.dll"
                                              : VELTRACE_DIST_DIR "/Languages/VT_EN.dll") {}

CLanguageModuleScope::CLanguageModuleScope(const char* path) {
    m_module.Reset(LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    EXPECT_TRUE(m_module) << path << " is not built";
    SetResourceModule(m_module.Get());
}

CLanguageModuleScope::~CLanguageModuleScope() {
    SetResourceModule(nullptr);
}

CTestFrame::CTestFrame(SIZE clientSize) {
    constexpr LONG kMargin = 40;
    const RECT rect = {kMargin, kMargin, kMargin + clientSize.cx, kMargin + clientSize.cy};
    EXPECT_TRUE(Create({.style = WS_POPUP | WS_VISIBLE, .rect = rect}));
    PumpMessages();
}

WindowTest::~WindowTest() {
    EXPECT_EQ(CWindow::CaughtExceptionCount() - m_exceptionsBefore, m_expectedExceptions)
        << "exceptions that ended a window message";
}
