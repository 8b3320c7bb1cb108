#include "ui/controls/EditNum.h"

#include <commctrl.h>

#include "framework/Screen.h"
#include "platform/ResourceIds.h"
#include "ui/controls/ControlTest.h"
#include "ui/controls/ThemeSwitch.h"

namespace {

constexpr RECT kFieldRect = {150, 20, 230, 42};
constexpr int kShortDelay = 20;

class EditNum : public ControlTest {
protected:
    void Create(double min, double max, double value, EEditNumMode mode = EEditNumMode::Whole, int delay = kShortDelay,
                const RECT& rect = kFieldRect) {
        m_field.Destroy();
        m_frame.AddItem(L"STATIC", kId, rect);
        ASSERT_TRUE(m_field.Create(kId, &m_frame, min, max, value, mode, EEditNumScale::Linear,
                                   CEditNum::kDefaultSliderLength, delay, true, false));
    }
    CWindow& Edit() const { return *CWindow::FromHandle(m_field.Item(IDC_EDITNUM_EDIT)); }
    CEditNumButton& DropButton() const {
        return static_cast<CEditNumButton&>(*CWindow::FromHandle(m_field.Item(IDC_EDITNUM_BUTTON)));
    }

    // Over the whole text, as after tabbing into the field.
    void Type(std::wstring_view text) {
        m_field.Focus();
        for (const wchar_t character : text)
            Edit().Send(WM_CHAR, character);
        m_frame.TakeCodes();
    }
    Codes CodesUntilSettled() {
        EXPECT_TRUE(PumpUntil([&] { return std::ranges::count(m_frame.m_codes, UINT{EN_UPDATE}) > 0; }));
        return m_frame.TakeCodes();
    }

    // Presses the drop button, and runs `drag` while the slider is open. Returns when the slider has closed.
    void WithSlider(const std::function<void(CWindow& slider)>& drag) {
        bool dragged = false;
        const CDeferredAction action(
            [&] {
                drag(*CWindow::FromHandle(DropButton().Popup()));
                dragged = true;
            },
            [&] { return DropButton().Popup() && GetCapture() == DropButton().Popup(); });
        MovePointer(DropButton(), {5, 5});
        DropButton().Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        EXPECT_TRUE(dragged);
    }

    CEditNum m_field;
};

TEST_F(EditNum, TakesThePlaceOfItsItem) {
    EXPECT_FALSE(m_field.Create(kId, &m_frame, 0, 10, 5));
    EXPECT_FALSE(m_field.Create(kId, nullptr, 0, 10, 5));
    m_field.SetValue(5, true, true);
    EXPECT_EQ(m_field.GetInt(), 0);

    const HWND before = m_frame.AddItem(L"BUTTON", kId + 1, {}, WS_TABSTOP);
    m_frame.AddItem(L"STATIC", kId, kFieldRect);
    const HWND after = m_frame.AddItem(L"BUTTON", kId + 2, {}, WS_TABSTOP);
    ASSERT_TRUE(m_field.Create(kId, &m_frame, 0, 10, 50));
    EXPECT_EQ(m_frame.GetItemText(kId), L"10");
    const RECT rect = m_frame.ItemRect(kId);
    EXPECT_TRUE(EqualRect(&rect, &kFieldRect));

    EXPECT_EQ(GetNextDlgTabItem(m_frame.Handle(), before, FALSE), m_field.Handle());
    m_field.Focus();
    EXPECT_EQ(GetNextDlgTabItem(m_frame.Handle(), GetFocus(), FALSE), after);
    EXPECT_EQ(GetNextDlgTabItem(m_frame.Handle(), GetFocus(), TRUE), before);
}

TEST_F(EditNum, ItsFirstTextIsNoChangeInEveryWindowThatItGets) {
    for (int round = 0; round < 2; ++round) {
        m_frame.AddItem(L"STATIC", kId, kFieldRect);
        ASSERT_TRUE(m_field.Create(kId, &m_frame, 0, 10, 5));
        EXPECT_EQ(m_frame.TakeCodes(), Codes{});
        m_field.SetValue(6, true, false);
        m_field.SetValue(7, true, true);
        EXPECT_EQ(m_frame.TakeCodes(), Codes{EN_CHANGE});
        m_field.Destroy();
    }
}

TEST_F(EditNum, LeavingItTidiesTheTextAndReportsOnlyANewNumber) {
    Create(1, 100, 30);
    Type(L"500");
    m_frame.Focus();
    EXPECT_EQ(m_field.GetText(), L"100");
    EXPECT_EQ(CodesUntilSettled(), (Codes{EN_KILLFOCUS, EN_CHANGE, EN_UPDATE}));

    Type(L"e5x.ee0");
    EXPECT_EQ(m_field.GetText(), L"5e0");
    m_frame.Focus();
    EXPECT_EQ(m_field.GetText(), L"5");
    EXPECT_EQ(m_frame.TakeCodes(), Codes{EN_KILLFOCUS});

    m_field.Focus();
    m_field.SetText(L"7.6"); // as if pasted
    m_frame.TakeCodes();
    m_frame.Focus();
    EXPECT_EQ(m_field.GetText(), L"8");
    EXPECT_EQ(m_frame.TakeCodes(), (Codes{EN_KILLFOCUS, EN_CHANGE}));

    m_field.SetText(L"nan");
    EXPECT_EQ(m_field.GetValue(), 1);
}

TEST_F(EditNum, DoesNotOverwriteTypingUnlessForced) {
    Create(0, 100, 30);
    Type(L"7");
    m_field.SetValue(50, false, true);
    EXPECT_EQ(m_field.GetInt(), 7);
    m_field.SetValue(50, true, true);
    EXPECT_EQ(m_field.GetInt(), 50);
    m_field.SetRange(0, 20);
    EXPECT_EQ(m_field.GetText(), L"20");
}

TEST_F(EditNum, StepsByKeysAndWheelAndSettlesOnce) {
    Create(0, 1, 0.9, EEditNumMode::Tenths);
    Edit().Send(WM_KEYDOWN, VK_UP);
    Edit().Send(WM_KEYDOWN, VK_UP); // at the maximum already
    EXPECT_EQ(m_field.GetText(), L"1.0");
    Edit().Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA / 2)));
    Edit().Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-2 * WHEEL_DELTA)));
    Edit().Send(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(m_field.GetText(), L"0.7");
    EXPECT_EQ(CodesUntilSettled(), (Codes{EN_CHANGE, EN_CHANGE, EN_CHANGE, EN_UPDATE}));
}

TEST_F(EditNum, WithoutADelayItReportsChangesButNeverSettles) {
    Create(0, 100, 30, EEditNumMode::Whole, 0);
    m_field.SetValue(40, true, true);
    bool later = false;
    CDeferredAction clock([&] { later = true; });
    clock.StartTimer(1, 3 * kShortDelay);
    EXPECT_TRUE(PumpUntil([&] { return later; }));
    EXPECT_EQ(m_frame.TakeCodes(), Codes{EN_CHANGE});
}

TEST_F(EditNum, AsksItsParentForTooltipsUnderItsOwnId) {
    struct CTipGiver : CTestFrame {
        bool OnNotify(NMHDR& header, LRESULT& /*result*/) override {
            auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
            if (header.idFrom == kId && !(request.uFlags & TTF_IDISHWND))
                request.szText[0] = L'!';
            return true;
        }
    } parent;
    CStatic item;
    item.Create(L"", WS_CHILD, kFieldRect, parent.Handle(), kId);
    ASSERT_TRUE(m_field.Create(kId, &parent, 0, 10, 5));

    NMTTDISPINFOW request = {};
    request.hdr = {nullptr, reinterpret_cast<UINT_PTR>(Edit().Handle()), TTN_GETDISPINFOW};
    request.uFlags = TTF_IDISHWND;
    m_field.Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.szText, L"!");
}

TEST_F(EditNum, TheSliderDragsTheValueAndSettlesOnlyAfterwards) {
    Create(0, 101, 30, EEditNumMode::Tenths); // a pixel of the track is 1
    WithSlider([&](CWindow& slider) {
        EXPECT_NEAR(slider.ToClient(DropButton().ToScreen({5, 5})).x, 3 + 30, 1);
        Mouse(MOUSEEVENTF_MOVE); // by nothing
        EXPECT_EQ(m_field.GetValue(), 30);
        MovePointer(slider, {3 + 60, 5});
        EXPECT_EQ(m_field.GetValue(), 60);

        // A timer that is due later than the field's shows that the field's has come and gone.
        bool later = false;
        CDeferredAction clock([&] { later = true; });
        clock.StartTimer(1, 3 * kShortDelay);
        EXPECT_TRUE(PumpUntil([&] { return later; }));
        EXPECT_EQ(m_frame.TakeCodes(), (Codes{EN_SETFOCUS, EN_CHANGE}));

        m_field.Enable(false); // as a panel does while its tool runs
        MovePointer(slider, {200, 50});
        m_field.Enable(true);
        slider.Post(WM_LBUTTONUP);
    });
    EXPECT_EQ(m_field.GetValue(), 101);
    EXPECT_FALSE(DropButton().Popup());
    EXPECT_TRUE(Edit().HasFocus());
    MovePointer(m_frame, kAway);
    EXPECT_EQ(std::ranges::count(CodesUntilSettled(), UINT{EN_UPDATE}), 1);
}

TEST_F(EditNum, TheSliderGivesWholeNumbersWithCtrl) {
    Create(0, 10, 0, EEditNumMode::Tenths);
    WithSlider([&](CWindow& slider) {
        slider.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3 + 38, 0));
        EXPECT_EQ(m_field.GetText(), L"3.8");
        slider.Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(3 + 38, 0));
        EXPECT_EQ(m_field.GetText(), L"3.0");
        slider.Post(WM_LBUTTONUP);
    });
}

TEST_F(EditNum, TheSliderStaysOnTheScreenAndTakesThePointerAlong) {
    Create(0, 101, 100, EEditNumMode::Whole, kShortDelay, {0, 0, 40, 22});
    WithSlider([&](CWindow& slider) {
        POINT pointer = {};
        GetCursorPos(&pointer);
        EXPECT_EQ(slider.WindowRect().left, 0);
        EXPECT_NEAR(pointer.x, 3 + 100, 1);
        slider.Post(WM_LBUTTONUP);
    });
}

TEST_F(EditNum, ASliderWiderThanTheScreenTakesTwoThirdsOfIt) {
    m_frame.AddItem(L"STATIC", kId, kFieldRect);
    ASSERT_TRUE(m_field.Create(kId, &m_frame, 0, 100, 50, EEditNumMode::Whole, EEditNumScale::Linear, 100000,
                               kShortDelay, true, false));
    WithSlider([&](CWindow& slider) {
        const RECT rect = slider.WindowRect();
        const RECT area = WorkAreaNear(rect);
        EXPECT_EQ(rect.right - rect.left, (area.right - area.left) * 2 / 3);
        EXPECT_GE(rect.left, area.left);
        EXPECT_LE(rect.right, area.right);
        slider.Post(WM_LBUTTONUP);
    });
}

TEST_F(EditNum, TheSliderEndsWhenInterruptedAndPassesQuitOn) {
    const std::function<void(CWindow&)> interruptions[] = {
        [](CWindow&) { ReleaseCapture(); },
        [&](CWindow&) { m_frame.Focus(); },
        [](CWindow& slider) { slider.Post(WM_CLOSE); },
        [](CWindow&) { PostQuitMessage(7); },
    };
    Create(0, 100, 30);
    for (const auto& interrupt : interruptions) {
        WithSlider(interrupt);
        EXPECT_FALSE(DropButton().Popup());
        EXPECT_FALSE(GetCapture());
    }
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);

    WithSlider([&](CWindow&) { m_frame.Destroy(); });
    EXPECT_FALSE(m_field.HasWindow());
}

TEST_F(EditNum, AThousandRepaintsLeakNoGdiObject) {
    Create(0, 100, 30);
    WithSlider([&](CWindow& slider) {
        EXPECT_EQ(GdiObjectsLeakedBy(1000,
                                     [&](int round) {
                                         EditNumThemes().Enable(round % 2 != 0);
                                         for (const HWND window : {m_field.Handle(), slider.Handle()})
                                             RedrawWindow(window, nullptr, nullptr,
                                                          RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                     }),
                  0);
        slider.Post(WM_LBUTTONUP);
    });
}

} // namespace
