#include "ui/controls/ToolTipWnd.h"

#include <algorithm>

#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "framework/Resources.h"

namespace {

constexpr int kMargin = 2;
constexpr int kPointerDistance = 8;
constexpr UINT kDrawFlags = DT_NOPREFIX | DT_NOCLIP;

// The font of the system's own tooltips.
UniqueFont CreateToolTipFont() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return {};
    return UniqueFont(CreateFontIndirectW(&metrics.lfStatusFont));
}

void KeepInsideRightAndBottomOfScreen(RECT& rect) {
    const LONG right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const LONG bottom = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    OffsetRect(&rect, std::min(0L, right - rect.right), std::min(0L, bottom - rect.bottom));
}

} // namespace

bool CToolTipWnd::Create(const CWindow& owner) {
    m_font = CreateToolTipFont();
    return CWindow::Create({.classStyle = CS_SAVEBITS,
                            .text = L"MultiLine ToolTip Wnd",
                            .style = WS_POPUP | WS_BORDER,
                            .exStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                            .parent = owner.Handle()});
}

void CToolTipWnd::PrepareText(POINT pointer, std::wstring_view text) {
    m_text = text.substr(0, kMaxTextLength);

    const CClientDC dc(Handle());
    const CSelectObject font(dc, m_font.Get());
    m_rcText = {};
    DrawTextW(dc, m_text.c_str(), -1, &m_rcText, kDrawFlags | DT_CALCRECT);

    const int insetX = ScaleForDpi(kMargin) + GetSystemMetrics(SM_CXBORDER);
    const int insetY = ScaleForDpi(kMargin) + GetSystemMetrics(SM_CYBORDER);
    m_rcWindow = {0, 0, m_rcText.right + 2 * insetX, m_rcText.bottom + 2 * insetY};
    OffsetRect(&m_rcText, insetX, insetY);

    const int distance = ScaleForDpi(kPointerDistance);
    OffsetRect(&m_rcWindow, pointer.x + distance, pointer.y + distance);
    KeepInsideRightAndBottomOfScreen(m_rcWindow);
}

void CToolTipWnd::PrepareText(POINT pointer, UINT stringId) {
    PrepareText(pointer, LoadResourceString(stringId));
}

void CToolTipWnd::PrepareText(POINT pointer, std::string_view ansiText) {
    const int length = static_cast<int>(ansiText.size());
    std::wstring text(ansiText.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_ACP, 0, ansiText.data(), length, text.data(), length));
    PrepareText(pointer, text);
}

void CToolTipWnd::Show() const {
    SetWindowPos(Handle(), HWND_TOPMOST, m_rcWindow.left, m_rcWindow.top, m_rcWindow.right - m_rcWindow.left,
                 m_rcWindow.bottom - m_rcWindow.top, SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
    Invalidate();
}

void CToolTipWnd::Hide() {
    CWindow::Show(SW_HIDE);
    m_text.clear();
    m_rcText = m_rcWindow = {};
}

LRESULT CToolTipWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tip covers part of its control, which must still get the clicks there.
    return message == WM_NCHITTEST ? HTTRANSPARENT : CWindow::WindowProc(message, wParam, lParam);
}

bool CToolTipWnd::OnEraseBackground(HDC dc) {
    FillSolidRect(dc, ClientRect(), GetSysColor(COLOR_INFOBK));
    return true;
}

void CToolTipWnd::OnPaint() {
    const CPaintDC dc(Handle());
    const CSelectObject font(dc, m_font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextW(dc, m_text.c_str(), -1, &m_rcText, kDrawFlags);
}
