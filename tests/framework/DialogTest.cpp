#include "framework/Dialog.h"

#include <commctrl.h>

#include <stdexcept>

#include "framework/Application.h"
#include "framework/CommandUI.h"
#include "framework/CommonDialogs.h"
#include "framework/Controls.h"
#include "framework/TestResources.h"
#include "support/WindowTest.h"

namespace {

class CTestDialog : public CDialog {
public:
    CTestDialog() : CDialog(IDD_TEST_DIALOG) {}

    // Runs modally; the action follows once the dialog is up.
    int Run(const std::function<void()>& action) {
        const CDeferredAction deferred(action, [this] { return IsVisible(); });
        return DoModal();
    }

    std::function<void()> onInit = [] {};
    std::function<bool(MSG&)> onMessage = [](MSG&) { return false; };
    bool locked = false;
    std::vector<HWND> askedForTip;

protected:
    bool OnInitDialog() override { return onInit(), true; }
    bool PreTranslateMessage(MSG& message) override {
        return onMessage(message) || CDialog::PreTranslateMessage(message);
    }
    bool ContinueModal() override { return UpdateChildControls(), CDialog::ContinueModal(); }
    bool OnUpdateCommandUI(CCommandUI& ui) override {
        if (ui.Id() != IDC_TEST_BUTTON)
            return false;
        ui.Enable(!locked);
        ui.SetCheck(locked);
        return true;
    }
    bool OnNotify(NMHDR& header, LRESULT& /*result*/) override {
        if (header.code == TTN_GETDISPINFOW)
            askedForTip.push_back(reinterpret_cast<HWND>(header.idFrom));
        return false;
    }
};

void PostKey(UINT key) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
}

class Dialog : public WindowTest {
protected:
    CTestFrame m_host{{600, 400}};
    CHostWindowScope m_scope{m_host.Handle()};
    CTestDialog m_dialog;
};

TEST_F(Dialog, DisablesTheHostUntilTheOutermostDialogEnds) {
    const int result = m_dialog.Run([&] {
        EXPECT_EQ(GetWindow(m_dialog.Handle(), GW_OWNER), m_host.Handle());
        CTestDialog inner;
        inner.Run([&] {
            EXPECT_EQ(GetWindow(inner.Handle(), GW_OWNER), m_dialog.Handle());
            EXPECT_FALSE(m_dialog.IsEnabled());
            inner.EndDialog(IDOK);
        });
        EXPECT_TRUE(m_dialog.IsEnabled());
        EXPECT_FALSE(m_host.IsEnabled());
        m_dialog.EndDialog(42);
    });
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(m_dialog.HasWindow());
    EXPECT_TRUE(m_host.IsEnabled());
    EXPECT_EQ(GetActiveWindow(), m_host.Handle());
}

TEST_F(Dialog, AMessageBoxDisablesTheHost) {
    const auto box = [&] { return GetLastActivePopup(m_host.Handle()); };
    const CDeferredAction answer(
        [&] {
            EXPECT_FALSE(m_host.IsEnabled());
            PostMessageW(box(), WM_COMMAND, IDCANCEL, 0);
        },
        [&] { return box() != m_host.Handle(); });
    EXPECT_EQ(ShowMessageBox(L"Question", {}, MB_OKCANCEL), IDCANCEL);
}

TEST_F(Dialog, EveryWayOutGivesItsResultAndTheHostBack) {
    const std::pair<std::function<void()>, int> ways[] = {
        {[] { PostKey(VK_RETURN); }, IDOK},
        {[] { PostKey(VK_ESCAPE); }, IDCANCEL},
        {[&] { m_dialog.Post(WM_CLOSE); }, IDCANCEL},
        {[&] { m_dialog.Destroy(); }, IDCANCEL},
        {[&] {
             m_dialog.EnableItem(IDOK, false);
             m_dialog.Send(WM_COMMAND, IDOK);
             PostKey(VK_RETURN);
             PostKey(VK_ESCAPE);
         },
         IDCANCEL},
    };
    for (const auto& [action, result] : ways) {
        EXPECT_EQ(m_dialog.Run(action), result);
        EXPECT_TRUE(m_host.IsEnabled());
    }
}

TEST_F(Dialog, PassesAQuitRequestOnToTheHost) {
    EXPECT_EQ(m_dialog.Run([] { PostQuitMessage(5); }), IDCANCEL);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 5U);
}

TEST_F(Dialog, AFailedStartLeavesNoWindow) {
    EXPECT_EQ(CDialog(IDS_TEST_MISSING).DoModal(), CDialog::kFailed);
    m_dialog.onInit = [&] { m_dialog.EndDialog(IDABORT); };
    EXPECT_EQ(m_dialog.DoModal(), IDABORT);
    m_dialog.onInit = [] { throw std::runtime_error("init"); };
    EXPECT_EQ(m_dialog.DoModal(), CDialog::kFailed);
    EXPECT_FALSE(m_dialog.Create(IDD_TEST_DIALOG, m_host.Handle()));
    EXPECT_FALSE(m_dialog.HasWindow());
    EXPECT_TRUE(m_host.IsEnabled());
    m_expectedExceptions = 2;
}

TEST_F(Dialog, AnIdleUpdateSetsItsControlAndMovesTheFocusOffIt) {
    const CDeferredAction check(
        [&] {
            EXPECT_FALSE(IsWindowEnabled(m_dialog.Item(IDC_TEST_BUTTON)));
            EXPECT_TRUE(IsWindowEnabled(m_dialog.Item(IDC_TEST_EDIT))) << "it has no handler";
            EXPECT_EQ(GetFocus(), m_dialog.Item(IDOK));
            m_dialog.EndDialog(IDOK);
        },
        [&] { return m_dialog.IsItemChecked(IDC_TEST_BUTTON); });
    m_dialog.Run([&] {
        SetFocus(m_dialog.Item(IDC_TEST_BUTTON));
        m_dialog.locked = true;
    });
}

TEST_F(Dialog, APanelJoinsTheTabOrderAndItsKeysReachTheDialog) {
    CDialog panel;
    m_dialog.onMessage = [&](MSG& message) {
        if (message.message != WM_KEYDOWN || message.wParam != VK_F5)
            return false;
        EXPECT_EQ(message.hwnd, panel.Item(IDC_TEST_PANEL_EDIT));
        PostKey(VK_RETURN);
        return true;
    };
    const CDeferredAction afterTab([] { PostKey(VK_F5); }, [&] { return IsChild(panel.Handle(), GetFocus()); });
    // Twice, as a panel outlives its dialog's window.
    const auto addPanel = [&] {
        SetFocus(m_dialog.Item(IDCANCEL));
        EXPECT_TRUE(panel.Create(IDD_TEST_PANEL, m_dialog.Handle()));
        EXPECT_EQ(m_dialog.Item(IDD_TEST_PANEL), panel.Handle());
        EXPECT_EQ(GetFocus(), m_dialog.Item(IDCANCEL));
    };
    m_dialog.Run([&] { addPanel(), m_dialog.EndDialog(IDCANCEL); });
    EXPECT_EQ(m_dialog.Run([&] { addPanel(), PostKey(VK_TAB); }), IDOK);
}

TEST_F(Dialog, AnOwnerDrawnListMeasuresAndDrawsItself) {
    struct CList : CListBox {
        void MeasureItem(MEASUREITEMSTRUCT& item) override { item.itemHeight = 27; }
        void DrawItem(const DRAWITEMSTRUCT& item) override { drawn = item.rcItem; }
        RECT drawn = {};
    } list;
    ASSERT_TRUE(m_dialog.Create(IDD_TEST_DIALOG, m_host.Handle()));
    ASSERT_TRUE(list.SubclassDlgItem(IDC_TEST_LIST, m_dialog));
    list.AddString(L"only");
    m_dialog.Show();
    ASSERT_TRUE(PumpUntil([&] { return !IsRectEmpty(&list.drawn); }));
    EXPECT_EQ(list.drawn.bottom - list.drawn.top, 27);
    EXPECT_EQ(list.GetString(0), L"only");
    EXPECT_EQ(list.GetString(1), L"");
}

TEST_F(Dialog, IsAskedForTheTipOfTheControlUnderThePointer) {
    POINT before;
    GetCursorPos(&before);
    const CDeferredAction close([&] { m_dialog.EndDialog(IDOK); }, [&] { return !m_dialog.askedForTip.empty(); });
    HWND button = nullptr;
    m_dialog.Run([&] {
        m_dialog.EnableToolTips();
        button = m_dialog.Item(IDC_TEST_BUTTON);
        const RECT rect = m_dialog.ItemRect(IDC_TEST_BUTTON);
        const POINT point = m_dialog.ToScreen({rect.left + 5, rect.top + 5});
        SetCursorPos(point.x, point.y);
        PostMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    });
    EXPECT_EQ(m_dialog.askedForTip.front(), button);
    SetCursorPos(before.x, before.y);
}

} // namespace
