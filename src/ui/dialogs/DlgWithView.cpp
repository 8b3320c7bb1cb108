#include "ui/dialogs/DlgWithView.h"

#include <commctrl.h>

#include "framework/CommonDialogs.h"
#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"

namespace {

constexpr int kSmallIconSide = 16;

CScrollView* FindViewAt(POINT screen) {
    return dynamic_cast<CScrollView*>(CWindow::FromHandle(WindowFromPoint(screen)));
}

} // namespace

CDlgWithView::CDlgWithView(UINT templateId, UINT acceleratorsId, UINT titleId, HWND parent)
    : CDialog(templateId, parent),
      m_hSmallIcon(LoadResourceIcon(IDI_PRODUCT, ScaleForDpi(kSmallIconSide))),
      m_hBigIcon(LoadResourceIcon(IDI_PRODUCT, GetSystemMetrics(SM_CXICON))) {
    if (acceleratorsId != 0)
        m_hAccel.Reset(LoadAcceleratorsW(GetResourceModule(), MAKEINTRESOURCEW(acceleratorsId)));
    if (titleId != 0)
        m_title = LoadResourceString(titleId);
}

bool CDlgWithView::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_hSmallIcon)
        Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon.Get()));
    Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hBigIcon.Get()));
    return true;
}

bool CDlgWithView::CreateView(UINT placeholderId, std::unique_ptr<CImageView> view) {
    if (!Item(placeholderId) || !view)
        return false;

    const RECT place = ItemRect(placeholderId);
    const RECT window = RectOf(Handle());
    m_viewMargin = {window.right - place.right, window.bottom - place.bottom};
    m_refSize = {window.right - window.left, window.bottom - window.top};

    DestroyItem(placeholderId);
    if (!view->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, place, Handle(), placeholderId))
        return false;

    m_pView = std::move(view);
    m_pView->m_host = m_pHost;
    m_pView->m_event = this;
    m_pView->OnInitialUpdate();
    return true;
}

bool CDlgWithView::CreateToolBar(UINT placeholderId, UINT toolBarId) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS;
    if (!Item(placeholderId) || !m_toolBar.Create(Handle(), kStyle) || !m_toolBar.LoadToolBar(toolBarId))
        return false;

    const RECT place = ItemRect(placeholderId);
    DestroyItem(placeholderId);
    const SIZE size = m_toolBar.CalcFixedLayout(false);
    m_toolBar.Move({place.left, place.top, place.left + size.cx, place.top + size.cy});
    return true;
}

CWindow* CDlgWithView::FirstCommandTarget() {
    return HasView() ? m_pView.get() : nullptr;
}

bool CDlgWithView::ContinueModal() {
    if (m_toolBar.HasWindow())
        m_toolBar.UpdateButtons(*this, true);
    UpdateChildControls();
    return CDialog::ContinueModal();
}

// Ctrl and the wheel belong to the view under the pointer, wherever the focus is.
bool CDlgWithView::PreTranslateMessage(MSG& message) {
    const bool ctrlKey = (message.message == WM_KEYDOWN || message.message == WM_KEYUP) && message.wParam == VK_CONTROL;
    if (ctrlKey || message.message == WM_MOUSEWHEEL) {
        if (const CWindow* pointedAt = FindViewAt(message.pt)) {
            const CWindow* receiver = ctrlKey && HasView() ? m_pView.get() : pointedAt;
            receiver->Send(message.message, message.wParam, message.lParam);
            return true;
        }
    }

    const bool keyboard = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (keyboard && m_hAccel && TranslateAcceleratorW(Handle(), m_hAccel.Get(), &message))
        return true;
    return CDialog::PreTranslateMessage(message);
}

LRESULT CDlgWithView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETMINMAXINFO: {
            const SIZE least = GetMinTrackSize();
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        case WM_QUERYDRAGICON: return reinterpret_cast<LRESULT>(m_hSmallIcon.Get());
        default: return CDialog::WindowProc(message, wParam, lParam);
    }
}

// A tooltip's text is the string with its tool's id.
bool CDlgWithView::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.code != TTN_GETDISPINFOA && header.code != TTN_GETDISPINFOW)
        return CDialog::OnNotify(header, result);

    const auto nameResource = [&header](auto& info) {
        info.lpszText = reinterpret_cast<decltype(info.lpszText)>(header.idFrom & 0xFFFF);
        info.hinst = GetResourceModule();
    };
    if (header.code == TTN_GETDISPINFOA)
        nameResource(reinterpret_cast<NMTTDISPINFOA&>(header));
    else
        nameResource(reinterpret_cast<NMTTDISPINFOW&>(header));
    result = TRUE;
    return true;
}

void CDlgWithView::OnSize(UINT type, int width, int height) {
    if (HasView()) {
        const RECT view = RectOf(m_pView->Handle());
        const RECT window = RectOf(Handle());
        m_pView->Move({view.left, view.top, window.right - m_viewMargin.cx, window.bottom - m_viewMargin.cy});
    }
    CDialog::OnSize(type, width, height);
}

void CDlgWithView::OnPaint() {
    if (!IsIconic(Handle())) {
        CDialog::OnPaint();
        return;
    }
    const CPaintDC dc(Handle());
    Send(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)));
    const SIZE client = ClientSize();
    DrawIcon(dc, (client.cx - GetSystemMetrics(SM_CXICON) + 1) / 2, (client.cy - GetSystemMetrics(SM_CYICON) + 1) / 2,
             m_hSmallIcon.Get());
}

std::wstring CDlgWithView::FormatZoom(double zoom) {
    return std::to_wstring(static_cast<int>(zoom * 100)) + L"%";
}

void CDlgWithView::OnZoomChanged(double zoom) {
    SetText(m_title + L" [" + FormatZoom(zoom) + L"]");
}

int CDlgWithView::ShowMessage(const std::wstring& text, UINT type) const {
    return ShowMessageBox(text, m_title, type, Handle());
}
