// The job done with the system's own pointer and keyboard, which pass through hit testing, focus, capture and
// shortcuts.
#include <vector>

#include "e2e/PluginTest.h"
#include "framework/Dpi.h"
#include "platform/Handles.h"
#include "support/WindowTest.h"

namespace {

struct Key {
    int code;
    const char* name; // to the X server
};

constexpr Key kLeftButton = {VK_LBUTTON, "1"};
constexpr Key kCtrl = {VK_CONTROL, "Control_L"};

class RealInput : public PluginTest {
protected:
    RealInput() {
        m_editor.UseRealMouse(true);
        WaitUntil("the window is in front", [this] { return GetForegroundWindow() == m_user.Window(); });
    }

    static std::string MoveTo(HWND window, POINT client) {
        ClientToScreen(window, &client);
        return "mousemove " + std::to_string(client.x) + ' ' + std::to_string(client.y);
    }

    // A thread's state of a key changes when it takes the key's message.
    void Switch(const std::string& command, Key key, bool down) const {
        Xdotool(command + ' ' + key.name);
        WaitUntil("the window gets " + command + ' ' + key.name,
                  [&] { return m_editor.Ask([&] { return GetKeyState(key.code) < 0; }) == down; });
    }

    void Drag(HWND window, POINT from, POINT to) const {
        Switch(MoveTo(window, from) + " mousedown", kLeftButton, true);
        Switch(MoveTo(window, to) + " mouseup", kLeftButton, false);
    }

    void Click(int id) const {
        WaitUntil("the control is enabled", [&] { return m_user.IsEnabled(id); });
        constexpr POINT kInside = {8, 8};
        Drag(m_user.Find(id), kInside, kInside);
    }

    static POINT MiddleOf(HWND window) {
        RECT client = {};
        GetClientRect(window, &client);
        return {client.right / 2, client.bottom / 2};
    }

    void DragInView(POINT from, POINT to) const { Drag(m_user.View(), m_user.ToClient(from), m_user.ToClient(to)); }

    void WithCtrl(const std::function<void()>& action) const {
        Switch("keydown", kCtrl, true);
        action();
        Switch("keyup", kCtrl, false);
    }

    // In one go, since a key that is held repeats.
    static void Type(const std::string& keys) { Xdotool("key " + keys); }

    bool GroundIsShown() const { return m_user.ColorAt(kOnGround) == ColorAt(m_scene, kOnGround); }

    CUser m_user{m_editor, m_scene};
};

TEST_F(RealInput, CutsTheDiscOut) {
    DragInView({90, 80}, {150, 80});
    WithCtrl([this] { DragInView({10, 10}, {230, 10}); });
    Click(IDC_TOOL_MAGIC_WAND);
    Click(IDC_PANEL_RUN);
    WaitUntil("the ground is cut away", [this] { return !GroundIsShown(); });
    m_user.WaitUntilIdle();

    WithCtrl([this] {
        Type("z");
        WaitUntil("the cut is undone", [this] { return GroundIsShown(); });
        Type("y");
        WaitUntil("the cut is redone", [this] { return !GroundIsShown(); });
        Type("KP_Add");
        WaitUntil("the view zooms in", [this] { return m_user.ZoomPercent() == 300; });
    });

    Click(IDC_STRENGTH);
    Type("Tab x 7 Up");
    WaitUntil("the next field reads 8", [this] { return m_user.Text(IDC_CONTRACT) == L"8"; });
    m_user.WaitUntilIdle();
    Type("Return");
    ASSERT_EQ(m_editor.AwaitReturn(), EFilterResult::noErr);
    HostLayer result = m_scene;
    result.pixels = m_user.Exchange().Output();
    EXPECT_EQ(AlphaAt(result, kOnGround), 0);
    EXPECT_EQ(AlphaAt(result, {kDiscCentre.x + kDiscRadius - 4, kDiscCentre.y}), 0);
    EXPECT_EQ(AlphaAt(result, kOnDisc), 255);
}

// The window manager sizes the window, once it has taken the pointer over from the press.
TEST_F(RealInput, TheGripSizesTheWindowByItsCorner) {
    HWND grip = FindWindowExW(m_user.Window(), nullptr, L"ScrollBar", nullptr);
    ASSERT_TRUE(grip && (GetWindowLongW(grip, GWL_STYLE) & SBS_SIZEGRIP));
    const auto size = [this] {
        RECT window = {};
        GetWindowRect(m_user.Window(), &window);
        return SIZE{window.right - window.left, window.bottom - window.top};
    };
    const SIZE before = size();
    RECT corner = {};
    GetClientRect(grip, &corner);
    const POINT start = {corner.right - 3, corner.bottom - 3};
    const std::string release = MoveTo(grip, {start.x + 60, start.y + 40}) + " mouseup"; // from where it is now

    Switch(MoveTo(grip, start) + " mousedown", kLeftButton, true);
    WaitUntil("the window follows the pointer", [&] {
        Xdotool("mousemove_relative 1 1");
        return size().cx > before.cx;
    });
    Switch(release, kLeftButton, false);
    WaitUntil("the window has grown as far as the pointer went",
              [&] { return size().cx == before.cx + 60 && size().cy == before.cy + 40; });
}

// Sets the screen's DPI for the processes that start from now, until it goes.
class CScreenDpiSetting {
public:
    explicit CScreenDpiSetting(int dpi) {
        DWORD size = sizeof m_previous;
        m_hadOne = RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &m_previous, &size) ==
                   ERROR_SUCCESS;
        const auto value = static_cast<DWORD>(dpi);
        EXPECT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &value, sizeof value), ERROR_SUCCESS);
    }
    CScreenDpiSetting(const CScreenDpiSetting&) = delete;
    CScreenDpiSetting& operator=(const CScreenDpiSetting&) = delete;
    ~CScreenDpiSetting() {
        if (m_hadOne)
            RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &m_previous, sizeof m_previous);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
    }

private:
    static constexpr wchar_t kKey[] = L"Control Panel\\Desktop";
    static constexpr wchar_t kValue[] = L"LogPixels";
    DWORD m_previous = 0;
    bool m_hadOne = false;
};

// The DPI that a process started by HighDpi runs at, and the name of the event by which it tells that it has
// read the setting.
constexpr wchar_t kDpiVariable[] = L"VELTRACE_TEST_DPI";
constexpr wchar_t kDpiReadVariable[] = L"VELTRACE_TEST_DPI_READ";

// An environment variable of this process and those that it starts, until it goes.
class CVariableSetting {
public:
    CVariableSetting(const wchar_t* name, const std::wstring& value) : m_name(name) {
        SetEnvironmentVariableW(name, value.c_str());
    }
    CVariableSetting(const CVariableSetting&) = delete;
    CVariableSetting& operator=(const CVariableSetting&) = delete;
    ~CVariableSetting() { SetEnvironmentVariableW(m_name, nullptr); }

private:
    const wchar_t* m_name;
};

// Sees the mouse moves that the editor's thread takes from its queue.
class CMoveWatch {
public:
    explicit CMoveWatch(const CEditor& editor) : m_editor(editor) {
        m_editor.Act([this] { m_hook = SetWindowsHookExW(WH_MOUSE, Record, nullptr, GetCurrentThreadId()); });
    }
    CMoveWatch(const CMoveWatch&) = delete;
    CMoveWatch& operator=(const CMoveWatch&) = delete;
    ~CMoveWatch() {
        m_editor.Act([this] { UnhookWindowsHookEx(m_hook); });
    }

    // In screen coordinates: where the last move that the thread took ended.
    POINT LastMove() const {
        return m_editor.Ask([] { return s_lastMove; });
    }

private:
    static LRESULT CALLBACK Record(int code, WPARAM message, LPARAM details) {
        if (code == HC_ACTION && message == WM_MOUSEMOVE)
            s_lastMove = reinterpret_cast<const MOUSEHOOKSTRUCT*>(details)->pt;
        return CallNextHookEx(nullptr, code, message, details);
    }

    static inline POINT s_lastMove = {}; // of the editor's thread alone
    const CEditor& m_editor;
    HHOOK m_hook = nullptr;
};

// Run by HighDpi in a process of its own. Starts at a tool button's middle, and draws from the picture's
// lower-right corner to its upper-left one, where a window that the system hit-tests at another scale than it
// draws would miss.
TEST_F(RealInput, AnswersThePointerAtTheDpiOfItsProcess) {
    const wchar_t* dpi = _wgetenv(kDpiVariable);
    if (!dpi)
        GTEST_SKIP() << "runs at another DPI, in a process that HighDpi starts";
    const UniqueKernelHandle read(OpenEventW(EVENT_MODIFY_STATE, FALSE, _wgetenv(kDpiReadVariable)));
    SetEvent(read.Get());
    ASSERT_EQ(GetScreenDpi(), _wtoi(dpi));

    const HWND eraser = m_user.Find(IDC_TOOL_ERASER);
    Xdotool(MoveTo(eraser, MiddleOf(eraser)));
    WaitUntil("a tip shows over the button", IsATipShown);
    Xdotool("click 1");
    WaitUntil("the Eraser is chosen", [this] { return m_user.IsChecked(IDC_TOOL_ERASER); });

    m_user.SetField(IDC_BRUSH_SIZE, 9);
    m_user.SetField(IDC_BRUSH_HARDNESS, 100);
    m_user.SetField(IDC_BRUSH_STEP, 1);
    m_user.WaitUntilIdle();
    // Each move waits for the one before, or the queue would merge them into one.
    const CMoveWatch watch(m_editor);
    const POINT from = {kSceneSize.cx - 12, kSceneSize.cy - 12};
    const POINT to = {12, 12};
    std::vector<POINT> path;
    for (int step = 1; step <= 8; ++step)
        path.push_back({from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
    Switch(MoveTo(m_user.View(), m_user.ToClient(from)) + " mousedown", kLeftButton, true);
    for (const POINT point : path) {
        POINT screen = m_user.ToClient(point);
        ClientToScreen(m_user.View(), &screen);
        Xdotool(MoveTo(m_user.View(), m_user.ToClient(point)));
        WaitUntil("the view takes the move", [&] {
            const POINT taken = watch.LastMove();
            return taken.x == screen.x && taken.y == screen.y;
        });
    }
    Switch("mouseup", kLeftButton, false);

    const HostLayer result = m_user.Ok();
    EXPECT_EQ(AlphaAt(result, from), 0);
    // A move stamps when the one before it lay a step from the last stamp: every second one here, the last too.
    for (size_t stamped = 1; stamped < path.size(); stamped += 2)
        EXPECT_EQ(AlphaAt(result, path[stamped]), 0) << path[stamped].x << ", " << path[stamped].y;
    EXPECT_EQ(AlphaAt(result, {to.x, from.y}), 255);
    EXPECT_EQ(AlphaAt(result, {from.x, to.y}), 255);
}

// The Wine desktop keeps the DPI that it started with, and a process that starts after a change of the setting
// runs at the new one: the window must answer the pointer as it does at 96 DPI.
TEST(HighDpi, TheWindowAnswersTheRealPointer) {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr); // the real setting, not this test's private registry
    GetDesktopWindow();                               // started now, if it was not, at the DPI of now
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring readName = L"VeltraceTestDpiRead" + std::to_wstring(GetCurrentProcessId());
    const CVariableSetting readVariable(kDpiReadVariable, readName);
    for (const int dpi : {120, 144, 192}) {
        SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
        const UniqueKernelHandle read(CreateEventW(nullptr, TRUE, FALSE, readName.c_str()));
        const CVariableSetting dpiVariable(kDpiVariable, std::to_wstring(dpi));
        std::wstring line = L"e2e_tests --gtest_brief=1 --gtest_filter=RealInput.AnswersThePointerAtTheDpiOfItsProcess";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started = {};
        {
            const CScreenDpiSetting setting(dpi);
            ASSERT_TRUE(
                CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
            // Back at once, for the processes that other tests start meanwhile.
            const HANDLE ends[] = {read.Get(), started.hProcess};
            WaitForMultipleObjects(2, ends, FALSE, INFINITE);
        }
        const UniqueKernelHandle process(started.hProcess);
        const UniqueKernelHandle thread(started.hThread);
        WaitForSingleObject(process.Get(), INFINITE);
        DWORD code = 1;
        GetExitCodeProcess(process.Get(), &code);
        EXPECT_EQ(code, 0U);
    }
}

} // namespace
