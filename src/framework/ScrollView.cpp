#include "framework/ScrollView.h"

#include <algorithm>

#include "framework/Drawing.h"

namespace {

constexpr int kPagesPerArea = 10;
constexpr int kLinesPerPage = 10;
constexpr int kLinesPerWheelNotch = 3;

LONG PageOf(LONG total) {
    return std::max<LONG>(1, total / kPagesPerArea);
}

LONG LineOf(LONG total) {
    return std::max<LONG>(1, PageOf(total) / kLinesPerPage);
}

// The system shows the bar exactly when the area exceeds the page.
void SetBarRange(HWND window, int bar, LONG total, LONG page) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (total > page) {
        info.nMax = total - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(1, page));
    }
    SetScrollInfo(window, bar, &info, TRUE);
}

// The message itself carries only 16 bits of it.
int GetTrackPosition(HWND window, int bar) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(window, bar, &info);
    return info.nTrackPos;
}

} // namespace

bool CScrollView::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
    m_total = {};
    m_position = {};
    return CWindow::Create(
        {.classStyle = CS_HREDRAW | CS_VREDRAW, .style = style, .rect = rect, .parent = parent, .id = id});
}

void CScrollView::OnInitialUpdate() {
    Invalidate();
}

void CScrollView::SetScrollSizes(SIZE total) {
    m_total = total;
    UpdateBars();
}

void CScrollView::ScrollToPosition(POINT position) {
    const POINT from = m_position;
    m_position = LimitPosition(position);
    if (!HasWindow())
        return;
    // Setting the position of a bar that is not needed would bring it up.
    if ((Style() & WS_HSCROLL) != 0)
        SetScrollPos(Handle(), SB_HORZ, m_position.x, TRUE);
    if ((Style() & WS_VSCROLL) != 0)
        SetScrollPos(Handle(), SB_VERT, m_position.y, TRUE);
    if (from.x == m_position.x && from.y == m_position.y)
        return;
    // Pixels that are about to be repainted are not worth moving, and would flicker.
    if (GetUpdateRect(Handle(), nullptr, FALSE)) {
        Invalidate();
    } else {
        ScrollWindowEx(Handle(), from.x - m_position.x, from.y - m_position.y, nullptr, nullptr, nullptr, nullptr,
                       SW_INVALIDATE | SW_ERASE);
    }
}

void CScrollView::OnPrepareDC(HDC dc) const {
    SetViewportOrgEx(dc, -m_position.x, -m_position.y, nullptr);
}

LRESULT CScrollView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    }
    return CWindow::WindowProc(message, wParam, lParam);
}

void CScrollView::OnPaint() {
    const CPaintDC dc(Handle());
    OnPrepareDC(dc);
    OnDraw(dc);
}

void CScrollView::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {
    UpdateBars();
}

void CScrollView::OnMouseWheel(UINT /*keys*/, int delta, POINT /*screenPoint*/) {
    const int distance = MulDiv(delta, kLinesPerWheelNotch * LineOf(m_total.cy), WHEEL_DELTA);
    ScrollToPosition({m_position.x, m_position.y - distance});
}

void CScrollView::UpdateBars() {
    // A bar that comes or goes resizes the client area, which leads here again.
    if (m_updatingBars || !HasWindow())
        return;
    m_updatingBars = true;
    const SIZE bar = {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    SIZE page = ClientSize();
    page.cx += (Style() & WS_VSCROLL) != 0 ? bar.cx : 0;
    page.cy += (Style() & WS_HSCROLL) != 0 ? bar.cy : 0;

    // Either bar takes room, which can call for the other.
    const bool vertical = m_total.cy > page.cy - (m_total.cx > page.cx ? bar.cy : 0);
    page.cx -= vertical ? bar.cx : 0;
    page.cy -= m_total.cx > page.cx ? bar.cy : 0;

    SetBarRange(Handle(), SB_HORZ, m_total.cx, page.cx);
    SetBarRange(Handle(), SB_VERT, m_total.cy, page.cy);
    m_updatingBars = false;
    ScrollToPosition(m_position);
}

void CScrollView::OnScroll(int bar, UINT request) {
    POINT position = m_position;
    LONG& offset = bar == SB_HORZ ? position.x : position.y;
    const LONG total = bar == SB_HORZ ? m_total.cx : m_total.cy;
    switch (request) {
        case SB_TOP: offset = 0; break;
        case SB_BOTTOM: offset = total; break;
        case SB_LINEUP: offset -= LineOf(total); break;
        case SB_LINEDOWN: offset += LineOf(total); break;
        case SB_PAGEUP: offset -= PageOf(total); break;
        case SB_PAGEDOWN: offset += PageOf(total); break;
        case SB_THUMBTRACK: offset = GetTrackPosition(Handle(), bar); break;
        default: return;
    }
    ScrollToPosition(position);
    Update();
}

POINT CScrollView::LimitPosition(POINT position) const {
    const SIZE client = ClientSize();
    return {std::max<LONG>(0, std::min(position.x, m_total.cx - client.cx)),
            std::max<LONG>(0, std::min(position.y, m_total.cy - client.cy))};
}
