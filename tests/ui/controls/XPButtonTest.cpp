#include "ui/controls/XPButton.h"

#include "ui/controls/ControlTest.h"

namespace {

constexpr RECT kRect = {20, 20, 100, 50};
constexpr POINT kOver = {10, 10};

class PushButton : public ControlTest {
protected:
    void Attach(DWORD type) {
        m_button.Destroy();
        m_frame.AddItem(L"BUTTON", kId, kRect, type, L"Push");
        ASSERT_TRUE(m_button.SubclassDlgItem(kId, m_frame));
    }
    WindowPixels Look() const {
        m_button.Invalidate();
        return CaptureWindow(m_button.Handle());
    }
    LPARAM Outside() const {
        const POINT point = m_button.ToClient(m_frame.ToScreen(kAway));
        return MAKELPARAM(point.x, point.y);
    }

    CXPButton m_button;
};

TEST_F(PushButton, IsAToggleByItsTemplateType) {
    for (const DWORD type : {BS_PUSHBUTTON, BS_RADIOBUTTON, BS_USERBUTTON}) {
        Attach(type);
        EXPECT_FALSE(m_button.m_toggle) << type;
    }
    Attach(BS_PUSHBUTTON);
    const WindowPixels unchecked = Look();
    m_button.SetCheck(true);
    EXPECT_EQ(Look(), unchecked) << "a push button does not show its check";

    for (const DWORD type : {BS_DEFPUSHBUTTON, BS_CHECKBOX, BS_AUTORADIOBUTTON}) {
        Attach(type);
        EXPECT_TRUE(m_button.m_toggle) << type;
    }
    m_button.SetCheck(true);
    EXPECT_NE(Look(), unchecked);
}

TEST_F(PushButton, ClicksOnAReleaseOverItWhereverThePressBegan) {
    Attach(BS_PUSHBUTTON);
    Mouse(MOUSEEVENTF_LEFTDOWN); // on the frame, which takes no capture
    MovePointer(m_button, kOver);
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(m_frame.TakeCodes(), Codes{BN_CLICKED});
    MovePointer(m_frame, kAway);
    EXPECT_FALSE(GetCapture());
}

TEST_F(PushButton, KeepsTheCaptureOutsideWhileShiftOrCtrlIsHeld) {
    Attach(BS_PUSHBUTTON);
    m_button.Send(WM_MOUSEMOVE, 0, MAKELPARAM(kOver.x, kOver.y));
    ASSERT_EQ(GetCapture(), m_button.Handle());
    for (const WPARAM keys : {MK_SHIFT, MK_CONTROL}) {
        m_button.Send(WM_MOUSEMOVE, keys, Outside());
        EXPECT_EQ(GetCapture(), m_button.Handle()) << keys;
    }
    m_button.Send(WM_MOUSEMOVE, 0, Outside());
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(m_frame.TakeCodes(), Codes{});
}

} // namespace
