// The plain operations on a window and its children. Several of the system's calls take a null handle
// for the desktop or the thread, hence the tests for it.
#include <windows.h>

#include <commctrl.h>

#include "framework/Resources.h"
#include "framework/Window.h"
#include "framework/WindowClasses.h"

namespace {

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)), L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1))));
    return text;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window ? SendMessageW(window, message, wParam, lParam) : 0;
}

} // namespace

LRESULT CWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendTo(m_handle, message, wParam, lParam);
}

bool CWindow::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_handle && PostMessageW(m_handle, message, wParam, lParam);
}

void CWindow::NotifyParent(UINT code) const {
    SendTo(Parent(), WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(m_handle));
}

HWND CWindow::Parent() const {
    return GetParent(m_handle);
}

UINT CWindow::Id() const {
    return static_cast<UINT>(GetDlgCtrlID(m_handle));
}

void CWindow::SetId(UINT id) const {
    SetWindowLongPtrW(m_handle, GWLP_ID, static_cast<LONG_PTR>(id));
}

DWORD CWindow::Style() const {
    return static_cast<DWORD>(GetWindowLongW(m_handle, GWL_STYLE));
}

DWORD CWindow::ExStyle() const {
    return static_cast<DWORD>(GetWindowLongW(m_handle, GWL_EXSTYLE));
}

void CWindow::ModifyStyle(DWORD remove, DWORD add) const {
    SetWindowLongW(m_handle, GWL_STYLE, static_cast<LONG>((Style() & ~remove) | add));
}

std::wstring CWindow::GetText() const {
    return TextOf(m_handle);
}

void CWindow::SetText(const std::wstring& text) const {
    SetWindowTextW(m_handle, text.c_str());
}

HFONT CWindow::GetFont() const {
    return reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

void CWindow::SetFont(HFONT font) const {
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

bool CWindow::IsVisible() const {
    return IsWindowVisible(m_handle);
}

void CWindow::Show(int command) const {
    ShowWindow(m_handle, command);
}

bool CWindow::IsEnabled() const {
    return m_handle && IsWindowEnabled(m_handle);
}

void CWindow::Enable(bool enable) const {
    EnableWindow(m_handle, enable);
}

bool CWindow::HasFocus() const {
    return m_handle && GetFocus() == m_handle;
}

void CWindow::Focus() const {
    if (m_handle)
        SetFocus(m_handle);
}

bool CWindow::HasCapture() const {
    return m_handle && GetCapture() == m_handle;
}

RECT CWindow::ClientRect() const {
    RECT rect = {};
    GetClientRect(m_handle, &rect);
    return rect;
}

SIZE CWindow::ClientSize() const {
    const RECT rect = ClientRect();
    return {rect.right, rect.bottom};
}

RECT CWindow::WindowRect() const {
    RECT rect = {};
    GetWindowRect(m_handle, &rect);
    return rect;
}

RECT CWindow::RectOf(HWND other) const {
    RECT rect = {};
    if (m_handle && GetWindowRect(other, &rect)) {
        // As a pair of points, so that a mirrored window gets its left and right the right way round.
        MapWindowPoints(nullptr, m_handle, reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
}

POINT CWindow::ToClient(POINT screen) const {
    ScreenToClient(m_handle, &screen);
    return screen;
}

POINT CWindow::ToScreen(POINT client) const {
    ClientToScreen(m_handle, &client);
    return client;
}

void CWindow::Move(const RECT& rect, bool repaint) const {
    MoveWindow(m_handle, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWindow::Invalidate(bool erase) const {
    if (m_handle)
        InvalidateRect(m_handle, nullptr, erase);
}

void CWindow::Invalidate(const RECT& rect, bool erase) const {
    if (m_handle)
        InvalidateRect(m_handle, &rect, erase);
}

void CWindow::Update() const {
    if (m_handle)
        UpdateWindow(m_handle);
}

UINT_PTR CWindow::StartTimer(UINT_PTR id, UINT milliseconds) const {
    return m_handle && SetTimer(m_handle, id, milliseconds, nullptr) != 0 ? id : 0;
}

void CWindow::StopTimer(UINT_PTR id) const {
    if (m_handle)
        KillTimer(m_handle, id);
}

HWND CWindow::Item(UINT id) const {
    return m_handle ? GetDlgItem(m_handle, static_cast<int>(id)) : nullptr;
}

RECT CWindow::ItemRect(UINT id) const {
    return RectOf(Item(id));
}

std::wstring CWindow::GetItemText(UINT id) const {
    return TextOf(Item(id));
}

void CWindow::SetItemText(UINT id, const std::wstring& text) const {
    SetWindowTextW(Item(id), text.c_str());
}

void CWindow::EnableItem(UINT id, bool enable) const {
    EnableWindow(Item(id), enable);
}

bool CWindow::IsItemChecked(UINT id) const {
    return SendToItem(id, BM_GETCHECK) == BST_CHECKED;
}

void CWindow::CheckItem(UINT id, bool checked) const {
    SendToItem(id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

LRESULT CWindow::SendToItem(UINT id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendTo(Item(id), message, wParam, lParam);
}

void CWindow::DestroyItem(UINT id) const {
    if (HWND item = Item(id))
        DestroyWindow(item);
}

void CWindow::EnableToolTips() {
    for (HWND child = GetWindow(m_handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        AddToolTip(child);
}

void CWindow::EnableToolTips(std::initializer_list<UINT> ids) {
    for (const UINT id : ids) {
        if (HWND child = Item(id))
            AddToolTip(child);
    }
}

void CWindow::AddToolTip(HWND child) {
    if (!m_toolTips) {
        const CThemedControlsScope themed;
        m_toolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                     0, 0, 0, 0, m_handle, nullptr, GetCodeModule(), nullptr);
    }
    TTTOOLINFOW tool = {};
    // The size that the controls of both version 5 and version 6 accept.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_handle;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendTo(m_toolTips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendTo(m_toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
