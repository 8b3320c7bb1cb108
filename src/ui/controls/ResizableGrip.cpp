#include "ui/controls/ResizableGrip.h"

#include "platform/Handles.h"

namespace {

// The triangle below the diagonal: row y keeps its last y pixels.
UniqueRegion MakeTriangle(SIZE size) {
    UniqueRegion triangle(CreateRectRgn(0, 0, size.cx, size.cy));
    for (int y = 0; y < size.cy && y < size.cx; ++y) {
        const UniqueRegion cut(CreateRectRgn(0, y, size.cx - y, y + 1));
        CombineRgn(triangle.Get(), triangle.Get(), cut.Get(), RGN_DIFF);
    }
    return triangle;
}

} // namespace

CResizableGrip::CResizableGrip() : m_gripSize{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)} {}

bool CResizableGrip::CreateGrip() {
    const RECT rect = {0, 0, m_gripSize.cx, m_gripSize.cy};
    if (!m_gripBar.Create(WS_CHILD | WS_CLIPSIBLINGS | SBS_SIZEGRIP, rect, GetGripOwner().Handle(), 0))
        return false;
    UniqueRegion triangle = MakeTriangle(m_gripSize);
    if (SetWindowRgn(m_gripBar.Handle(), triangle.Get(), FALSE))
        triangle.Release(); // the window's from now on
    UpdateGripPosition();
    m_gripBar.Show();
    return true;
}

void CResizableGrip::UpdateGripPosition() {
    if (!m_gripBar.HasWindow())
        return;
    const CWindow& owner = GetGripOwner();
    const SIZE client = owner.ClientSize();
    SetWindowPos(m_gripBar.Handle(), HWND_BOTTOM, client.cx - m_gripSize.cx, client.cy - m_gripSize.cy, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    m_gripBar.Enable(!IsZoomed(owner.Handle()));
}

LRESULT CResizableGrip::CGripBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCHITTEST)
        return (ExStyle() & WS_EX_LAYOUTRTL) != 0 ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    // The press that the corner's hit code brings sizes the window that gets it, and a grip has no frame to size:
    // the owner takes it, and the system sizes the owner by its corner.
    if (message == WM_NCLBUTTONDOWN)
        return SendMessageW(Parent(), message, wParam, lParam);
    return CScrollBar::WindowProc(message, wParam, lParam);
}
