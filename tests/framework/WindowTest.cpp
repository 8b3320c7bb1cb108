#include "support/WindowTest.h"

#include <commctrl.h>

#include <memory>
#include <stdexcept>

#include "framework/Application.h"
#include "framework/CommandUI.h"
#include "framework/Controls.h"
#include "framework/Drawing.h"
#include "framework/Resources.h"
#include "framework/TestResources.h"

namespace {

// A window whose handlers are set by the test.
class CProbe : public CWindow {
public:
    std::function<void(UINT message)> onMessage = [](UINT) {};
    std::function<bool(UINT id, UINT code)> onCommand = [](UINT, UINT) { return false; };
    std::function<bool(CCommandUI&)> onUpdate = [](CCommandUI&) { return false; };
    std::function<bool(UINT code)> onReflected = [](UINT) { return false; };
    CWindow* firstTarget = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        onMessage(message);
        return CWindow::WindowProc(message, wParam, lParam);
    }
    bool OnCommand(UINT id, UINT code) override { return onCommand(id, code); }
    bool OnUpdateCommandUI(CCommandUI& ui) override { return onUpdate(ui); }
    bool OnReflectedCommand(UINT code) override { return onReflected(code); }
    CWindow* FirstCommandTarget() override { return firstTarget; }
};

class Window : public WindowTest {
protected:
    WindowOptions Child(const CWindow& parent, const wchar_t* className = nullptr, UINT id = 1) const {
        return {.className = className, .rect = {0, 0, 50, 20}, .parent = parent.Handle(), .id = id};
    }

    CTestFrame m_frame;
};

TEST_F(Window, AnObjectLosesItsWindowWithTheParentAndCanGetAnother) {
    for (const wchar_t* className : {static_cast<const wchar_t*>(nullptr), L"EDIT"}) {
        CProbe child;
        for (int round = 0; round < 2; ++round) {
            CTestFrame parent;
            ASSERT_TRUE(child.Create(Child(parent, className)));
            EXPECT_FALSE(child.Create(Child(parent, className)));
            HWND handle = child.Handle();
            EXPECT_EQ(CWindow::FromHandle(handle), &child);
            child.SetText(L"text");
            EXPECT_EQ(child.GetText(), L"text");

            parent.Destroy();
            EXPECT_FALSE(child.HasWindow());
            EXPECT_EQ(CWindow::FromHandle(handle), nullptr);
        }
    }
}

TEST_F(Window, AnObjectWithoutAWindowLeavesTheThreadAlone) {
    const CWindow none;
    m_frame.Focus();
    none.Focus();
    EXPECT_TRUE(m_frame.HasFocus());
    EXPECT_FALSE(none.Post(WM_APP));
    EXPECT_EQ(none.StartTimer(1, 10), 0U);
    EXPECT_FALSE(none.HasCapture());
}

TEST_F(Window, AnObjectMayBeDeletedByItsOwnHandler) {
    // Its memory stays, filled with a pattern, to show whether the dispatch writes to it afterwards.
    class CSelfDeleting : public CWindow {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message != WM_APP)
                return CWindow::WindowProc(message, wParam, lParam);
            volatile char* bytes = reinterpret_cast<char*>(this);
            std::destroy_at(this);
            std::fill_n(bytes, sizeof(CSelfDeleting), 'x');
            return 7;
        }
    };
    std::string memory(sizeof(CSelfDeleting), 0);
    CWindow* window = new (memory.data()) CSelfDeleting;
    ASSERT_TRUE(window->Create(Child(m_frame)));
    HWND handle = window->Handle();

    EXPECT_EQ(SendMessageW(handle, WM_APP, 0, 0), 7);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(memory, std::string(memory.size(), 'x'));
}

TEST_F(Window, AnExceptionEndsOnlyItsMessage) {
    CProbe window;
    UINT failing = WM_CREATE;
    window.onMessage = [&](UINT message) {
        if (message == failing)
            throw std::runtime_error("handler");
    };
    EXPECT_FALSE(window.Create(Child(m_frame)));
    EXPECT_FALSE(window.HasWindow());

    failing = WM_PAINT;
    ASSERT_TRUE(window.Create(Child(m_frame)));
    window.Update();
    EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE)) << "the paint message would come for ever";
    failing = WM_NULL;
    m_expectedExceptions = 2;
}

TEST_F(Window, ACommandGoesToItsControlThenToTheFirstTargetThenToTheParent) {
    std::string path;
    char taker = 0;
    const auto visit = [&](char name) {
        path += name;
        return name == taker;
    };
    CProbe parent, view, control;
    ASSERT_TRUE(parent.Create(Child(m_frame)) && view.Create(Child(parent)) &&
                control.Create(Child(parent, nullptr, 9)));
    parent.firstTarget = &view;
    control.onReflected = [&](UINT code) { return code == EN_CHANGE && visit('c'); };
    view.onCommand = [&](UINT id, UINT code) { return id == 9 && code == EN_CHANGE && visit('v'); };
    parent.onCommand = [&](UINT, UINT) { return visit('p'); };

    for (const std::string expected : {"c", "cv", "cvp"}) {
        path.clear();
        taker = expected.back();
        control.NotifyParent(EN_CHANGE);
        EXPECT_EQ(path, expected);
    }
}

TEST_F(Window, AnAcceleratorArrivesAsAClickUnlessItsCommandIsDisabled) {
    CProbe window;
    ASSERT_TRUE(window.Create(Child(m_frame)));
    bool enabled = false;
    std::vector<UINT> codes;
    window.onUpdate = [&](CCommandUI& ui) { return ui.Enable(enabled), true; };
    window.onCommand = [&](UINT, UINT code) { return codes.push_back(code), true; };
    window.Send(WM_COMMAND, MAKEWPARAM(ID_TEST_COMMAND, 1));
    enabled = true;
    window.Send(WM_COMMAND, MAKEWPARAM(ID_TEST_COMMAND, 1));
    EXPECT_EQ(codes, std::vector<UINT>{BN_CLICKED});
}

TEST_F(Window, OurControlsAreThemedAndTheHostsAreNot) {
    // Only version 6 of the button knows this message.
    const auto isVersion6 = [](HWND button) {
        SIZE ideal = {};
        return SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != 0;
    };
    CButton ours;
    ASSERT_TRUE(ours.Create(L"Ours", WS_CHILD, {0, 0, 50, 20}, m_frame.Handle(), 1));
    EXPECT_TRUE(isVersion6(ours.Handle()));
    EXPECT_FALSE(isVersion6(
        CreateWindowW(L"BUTTON", L"The host's", WS_CHILD, 0, 0, 50, 20, m_frame.Handle(), nullptr, nullptr, nullptr)));
}

TEST_F(Window, ExitUnregistersTheWindowClasses) {
    wchar_t name[64] = {};
    GetClassNameW(m_frame.Handle(), name, std::size(name));
    m_frame.Destroy();
    WNDCLASSW info;
    ASSERT_TRUE(GetClassInfoW(GetCodeModule(), name, &info));
    CApplication().ExitInstance();
    EXPECT_FALSE(GetClassInfoW(GetCodeModule(), name, &info));
    EXPECT_TRUE(CTestFrame().HasWindow());
}

TEST(Resources, AStringEndsWhereTheNextBegins) {
    EXPECT_EQ(LoadResourceString(IDS_TEST_FIRST), L"Gr\u00FC\u00DFe");
    EXPECT_EQ(LoadResourceString(IDS_TEST_MISSING), L"");
}

TEST(Drawing, A3dRectGivesBothFarCornersToTheSecondColor) {
    constexpr COLORREF kLight = 0x0000FF, kDark = 0xFF0000, kFace = 0x00FF00;
    const CMemoryDC dc(nullptr, {3, 3});
    FillSolidRect(dc, {0, 0, 3, 3}, kFace);
    Draw3dRect(dc, {0, 0, 3, 3}, kLight, kDark);
    const COLORREF expected[3][3] = {{kLight, kLight, kDark}, {kLight, kFace, kDark}, {kDark, kDark, kDark}};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(GetPixel(dc, i % 3, i / 3), expected[i / 3][i % 3]) << i;
}

} // namespace
