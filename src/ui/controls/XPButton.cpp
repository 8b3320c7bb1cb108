#include "ui/controls/XPButton.h"

#include <vsstyle.h>

#include <tuple>
#include <utility>

#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "ui/controls/ClassicLook.h"
#include "ui/controls/ThemeSwitch.h"

namespace {

constexpr int kFocusInset = 3;
// Push buttons, plain radio buttons and user buttons have neither of these bits in their type.
constexpr DWORD kToggleTypeBits = 3;

constinit CThemeSwitch g_buttonThemes(L"BUTTON", false);

} // namespace

bool LoadButtonThemes() {
    g_buttonThemes.Enable(true);
    return g_buttonThemes.IsOn();
}

void EnableButtonThemes(bool on) {
    g_buttonThemes.Enable(on);
}

void DrawButtonFrame(HDC dc, EButtonState state, const RECT& rect, bool focused) {
    if (g_buttonThemes.DrawPart(dc, BP_PUSHBUTTON, static_cast<int>(state), rect))
        return;
    DrawClassicButton(dc, rect, state == EButtonState::Pressed);
    if (focused) {
        const RECT focus = Shrunk(rect, ScaleForDpi(kFocusInset));
        DrawFocusRect(dc, &focus);
    }
}

LRESULT CXPButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CANCELMODE: OnCancelMode(); return 0;
        case BM_SETCHECK: return OnSetCheck(wParam != BST_UNCHECKED);
        case BM_GETCHECK:
            return m_checked ? BST_CHECKED : BST_UNCHECKED; // the system keeps none for owner-drawn buttons
        default: return CButton::WindowProc(message, wParam, lParam);
    }
}

void CXPButton::PreSubclassWindow() {
    // The object may have had a window before.
    m_pressed = m_mouseDown = m_hot = m_captured = m_checked = false;
    m_toggle = (Style() & kToggleTypeBits) != 0;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

EButtonState CXPButton::StateOf(const DRAWITEMSTRUCT& item) const {
    if (item.itemState & ODS_DISABLED)
        return EButtonState::Disabled;
    if (m_pressed || (m_toggle && m_checked))
        return EButtonState::Pressed;
    return m_hot ? EButtonState::Hot : EButtonState::Normal;
}

void CXPButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    EButtonState state = StateOf(item);
    if (state == EButtonState::Normal && focused)
        state = EButtonState::Defaulted;

    FillSolidRect(item.hDC, ClientRect(), GetSysColor(COLOR_BTNFACE));
    DrawButtonFrame(item.hDC, state, item.rcItem, focused);
    DrawWindowText(item.hDC);
}

void CXPButton::DrawWindowText(HDC dc) const {
    const CSavedDC saved(dc);
    const CSelectObject font(dc, reinterpret_cast<HFONT>(SendMessageW(Parent(), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);

    const std::wstring text = GetText();
    const SIZE client = ClientSize();
    RECT rect = {};
    DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_CENTER);
    OffsetRect(&rect, (client.cx - rect.right) / 2, (client.cy - rect.bottom) / 2);
    DrawTextW(dc, text.c_str(), -1, &rect, DT_CENTER);
}

bool CXPButton::OnEraseBackground(HDC /*dc*/) {
    return true;
}

void CXPButton::OnEnable(bool enabled) {
    if (!enabled)
        BecomeIdle();
    Default();
}

void CXPButton::OnKillFocus(HWND /*next*/) {
    Default();
    BecomeIdle();
    Repaint();
}

void CXPButton::OnCancelMode() {
    Default();
    if (m_captured) {
        BecomeIdle();
        Repaint();
    }
}

// Without the capture the button would never learn that the pointer has left.
void CXPButton::OnCaptureChanged(HWND next) {
    if (next != Handle() && std::exchange(m_captured, false)) {
        BecomeIdle();
        Repaint();
    }
    Default();
}

LRESULT CXPButton::OnSetCheck(bool checked) {
    m_checked = checked;
    Repaint();
    return Default();
}

void CXPButton::OnMouseMove(UINT keys, POINT point) {
    const auto look = [this] { return std::tuple(m_pressed, m_hot, m_captured); };
    const auto before = look();
    const bool held = (keys & MK_LBUTTON) != 0;

    if (WindowFromPoint(ToScreen(point)) == Handle()) {
        m_hot = true;
        m_pressed = m_pressed || (held && m_mouseDown);
        Capture();
    } else {
        (held ? m_pressed : m_hot) = false;
        if (keys == 0)
            Uncapture();
    }
    if (look() != before)
        Repaint();
    Default();
}

void CXPButton::OnLButtonDown(UINT /*keys*/, POINT /*point*/) {
    m_pressed = m_mouseDown = m_hot = true;
    Capture();
    Repaint();
    Default();
}

void CXPButton::OnLButtonDblClk(UINT keys, POINT point) {
    CXPButton::OnLButtonDown(keys, point);
}

// No default processing, which would report the click a second time.
void CXPButton::OnLButtonUp(UINT /*keys*/, POINT point) {
    const RECT client = ClientRect();
    const bool inside = PtInRect(&client, point);
    if (inside && m_toggle)
        m_checked = !m_checked;
    BecomeIdle();
    Repaint();
    if (inside)
        NotifyParent(BN_CLICKED);
}

void CXPButton::Capture() {
    if (!std::exchange(m_captured, true))
        SetCapture(Handle());
}

void CXPButton::Uncapture() {
    if (std::exchange(m_captured, false))
        ReleaseCapture();
}

void CXPButton::BecomeIdle() {
    m_pressed = m_mouseDown = m_hot = false;
    Uncapture();
}

void CXPButton::Repaint() const {
    Invalidate();
    Update();
}
