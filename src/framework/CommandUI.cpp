#include "framework/CommandUI.h"

#include "framework/Window.h"

CCommandUI::CCommandUI(UINT id, HWND control) : m_id(id), m_control(control) {}

void CCommandUI::Enable(bool enable) {
    m_enabled = enable;
    m_enableDecided = true;
    ApplyEnabled(enable);
}

void CCommandUI::SetCheck(bool checked) {
    if (!m_control || (SendMessageW(m_control, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0)
        return;
    if ((SendMessageW(m_control, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked)
        SendMessageW(m_control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CCommandUI::Update(CWindow& target, bool disableUnhandled) {
    m_enableDecided = false;
    const bool handled = target.RouteCommandUI(*this);
    if (disableUnhandled && !m_enableDecided)
        Enable(handled);
}

void CCommandUI::ApplyEnabled(bool enable) {
    if (!m_control || (IsWindowEnabled(m_control) != FALSE) == enable)
        return;
    // A disabled window that keeps the focus leaves the keyboard dead.
    if (!enable && GetFocus() == m_control)
        SendMessageW(GetAncestor(m_control, GA_ROOT), WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(m_control, enable);
}
