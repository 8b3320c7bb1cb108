// The job done with the system's own pointer and keyboard, which pass through hit testing, focus, capture and
// shortcuts.
#include "e2e/PluginTest.h"

namespace {

struct Key {
    int code;
    const char* name; // to the X server
};

constexpr Key kLeftButton = {VK_LBUTTON, "1"};
constexpr Key kCtrl = {VK_CONTROL, "Control_L"};

// The input comes from the X server, whose own idea of the pointer and keys would overrule SendInput's.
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

} // namespace
