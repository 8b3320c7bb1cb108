// Binding and dispatch. The plain operations on the window are in WindowOperations.cpp.
#include "framework/Window.h"

#include <windowsx.h>

#include <utility>

#include "framework/CommandUI.h"
#include "framework/Resources.h"
#include "framework/WindowClasses.h"

// One message on its way through an object. They nest, and the object may die inside any of them.
struct CWindow::Dispatch {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Dispatch* outer;
    bool objectGone = false;
};

namespace {

// The bound objects, linked through m_nextBound: a module has a hundred or so, and binding must not fail.
CWindow* g_firstBound = nullptr;
unsigned g_caughtExceptions = 0;

WNDPROC ProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

void SetProcedure(HWND window, WNDPROC procedure) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// What a message answers when its handler has thrown.
LRESULT AbandonMessage(HWND window, UINT message) {
    if (message == WM_PAINT) {
        // Or it would come again for ever.
        ValidateRect(window, nullptr);
    }
    return message == WM_CREATE ? -1 : 0;
}

} // namespace

CWindow::~CWindow() {
    Destroy();
    // In case the system refused, as it does on another thread.
    Unbind();
    for (Dispatch* dispatch = m_dispatch; dispatch; dispatch = dispatch->outer)
        dispatch->objectGone = true;
}

CWindow* CWindow::FromHandle(HWND window) {
    CWindow* object = g_firstBound;
    while (object && object->m_handle != window)
        object = object->m_nextBound;
    return object;
}

unsigned CWindow::CaughtExceptionCount() {
    return g_caughtExceptions;
}

void CWindow::NoteCaughtException() noexcept {
    ++g_caughtExceptions;
}

bool CWindow::Create(const WindowOptions& options) {
    const bool plain = options.className == nullptr;
    const wchar_t* className = plain ? GetPlainWindowClass(options.classStyle, FirstProc) : options.className;
    if (m_handle || !className)
        return false;
    const RECT& rect = options.rect;
    const UINT_PTR id = (options.style & WS_CHILD) != 0 ? options.id : 0;
    const CThemedControlsScope themed;
    HWND window = CreateWindowExW(options.exStyle, className, options.text, options.style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, options.parent,
                                  reinterpret_cast<HMENU>(id), GetCodeModule(), plain ? this : nullptr);
    return plain ? window != nullptr : Subclass(window);
}

bool CWindow::Subclass(HWND window) {
    if (m_handle || !IsWindow(window) || FromHandle(window))
        return false;
    Bind(window, ProcedureOf(window));
    PreSubclassWindow();
    return true;
}

bool CWindow::SubclassDlgItem(UINT id, const CWindow& parent) {
    return Subclass(parent.Item(id));
}

void CWindow::Destroy() {
    if (m_handle)
        DestroyWindow(m_handle);
}

void CWindow::Bind(HWND window, WNDPROC defaultProc) {
    m_handle = window;
    m_defaultProc = defaultProc;
    m_nextBound = std::exchange(g_firstBound, this);
    SetProcedure(window, BoundProc);
}

void CWindow::Unbind() {
    if (!m_handle)
        return;
    if (ProcedureOf(m_handle) == BoundProc)
        SetProcedure(m_handle, m_defaultProc);
    CWindow** link = &g_firstBound;
    while (*link != this)
        link = &(*link)->m_nextBound;
    *link = m_nextBound;
    m_handle = nullptr;
    m_toolTips = nullptr;
}

LRESULT CALLBACK CWindow::FirstProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message != WM_NCCREATE)
        return DefWindowProcW(window, message, wParam, lParam);
    static_cast<CWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Bind(window, DefWindowProcW);
    return BoundProc(window, message, wParam, lParam);
}

LRESULT CALLBACK CWindow::BoundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    CWindow* object = FromHandle(window);
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        object->Unbind();
        return CallWindowProcW(object->m_defaultProc, window, message, wParam, lParam);
    }

    Dispatch dispatch = {message, wParam, lParam, object->m_dispatch};
    object->m_dispatch = &dispatch;
    LRESULT result = 0;
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (...) {
        NoteCaughtException();
        result = AbandonMessage(window, message);
    }
    if (!dispatch.objectGone)
        object->m_dispatch = dispatch.outer;
    return result;
}

LRESULT CWindow::Default() {
    return m_dispatch ? Default(m_dispatch->message, m_dispatch->wParam, m_dispatch->lParam) : 0;
}

LRESULT CWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_handle ? CallWindowProcW(m_defaultProc, m_handle, message, wParam, lParam) : 0;
}

LRESULT CWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: return HandleCommand(wParam, reinterpret_cast<HWND>(lParam));
        case WM_NOTIFY: return HandleNotify(*reinterpret_cast<NMHDR*>(lParam));
        case WM_DRAWITEM:
        case WM_MEASUREITEM: return HandleOwnerDraw(message, lParam);
        case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wParam));
        case WM_PAINT: OnPaint(); return 0;
        case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
        case WM_TIMER: OnTimer(wParam); return 0;
        case WM_ENABLE: OnEnable(wParam != 0); return 0;
        case WM_DESTROY:
            if (m_toolTips)
                DestroyWindow(std::exchange(m_toolTips, nullptr));
            OnDestroy();
            return Default();
        default: return HandleInput(message, wParam, lParam);
    }
}

LRESULT CWindow::HandleInput(UINT message, WPARAM wParam, LPARAM lParam) {
    const UINT keys = GET_KEYSTATE_WPARAM(wParam);
    const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_SETCURSOR: return OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam));
        case WM_SETFOCUS: OnSetFocus(reinterpret_cast<HWND>(wParam)); return 0;
        case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<HWND>(wParam)); return 0;
        case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam)); return 0;
        case WM_MOUSEMOVE: OnMouseMove(keys, point); return 0;
        case WM_LBUTTONDOWN: OnLButtonDown(keys, point); return 0;
        case WM_LBUTTONUP: OnLButtonUp(keys, point); return 0;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(keys, point); return 0;
        case WM_RBUTTONDOWN: OnRButtonDown(keys, point); return 0;
        case WM_RBUTTONUP: OnRButtonUp(keys, point); return 0;
        case WM_MOUSEWHEEL: OnMouseWheel(keys, GET_WHEEL_DELTA_WPARAM(wParam), point); return 0;
        case WM_CAPTURECHANGED: OnCaptureChanged(reinterpret_cast<HWND>(lParam)); return 0;
        default: return Default(message, wParam, lParam);
    }
}

LRESULT CWindow::HandleCommand(WPARAM wParam, HWND control) {
    const UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    if (!control) {
        // A key must not do what the command's button could not.
        CCommandUI ui(id, nullptr);
        RouteCommandUI(ui);
        if (!ui.IsEnabled())
            return 0;
        code = BN_CLICKED;
    } else if (CWindow* sender = FromHandle(control); sender && sender->OnReflectedCommand(code)) {
        return 0;
    }
    return RouteCommand(id, code) ? 0 : Default();
}

LRESULT CWindow::HandleNotify(NMHDR& header) {
    LRESULT result = 0;
    CWindow* sender = FromHandle(header.hwndFrom);
    if ((sender && sender->OnReflectedNotify(header, result)) || OnNotify(header, result))
        return result;
    return Default();
}

LRESULT CWindow::HandleOwnerDraw(UINT message, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (CWindow* control = item.CtlType == ODT_MENU ? nullptr : FromHandle(item.hwndItem)) {
            control->DrawItem(item);
            return TRUE;
        }
    } else {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (CWindow* control = item.CtlType == ODT_MENU ? nullptr : FromHandle(Item(item.CtlID))) {
            control->MeasureItem(item);
            return TRUE;
        }
    }
    return Default();
}

bool CWindow::RouteCommand(UINT id, UINT code) {
    CWindow* first = FirstCommandTarget();
    return (first && first->HasWindow() && first->RouteCommand(id, code)) || OnCommand(id, code);
}

bool CWindow::RouteCommandUI(CCommandUI& ui) {
    CWindow* first = FirstCommandTarget();
    return (first && first->HasWindow() && first->RouteCommandUI(ui)) || OnUpdateCommandUI(ui);
}

void CWindow::UpdateChildControls() {
    for (HWND child = GetWindow(m_handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        CCommandUI(static_cast<UINT>(GetDlgCtrlID(child)), child).Update(*this, false);
}

bool CWindow::PreTranslateMessage(MSG& /*message*/) {
    return false;
}
bool CWindow::OnCommand(UINT /*id*/, UINT /*code*/) {
    return false;
}
bool CWindow::OnUpdateCommandUI(CCommandUI& /*ui*/) {
    return false;
}
CWindow* CWindow::FirstCommandTarget() {
    return nullptr;
}
bool CWindow::OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) {
    return false;
}
bool CWindow::OnReflectedCommand(UINT /*code*/) {
    return false;
}
bool CWindow::OnReflectedNotify(NMHDR& /*header*/, LRESULT& /*result*/) {
    return false;
}
void CWindow::DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
void CWindow::MeasureItem(MEASUREITEMSTRUCT& /*item*/) {}
void CWindow::OnPaint() {
    Default();
}
bool CWindow::OnEraseBackground(HDC /*dc*/) {
    return Default() != 0;
}
void CWindow::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {
    Default();
}
void CWindow::OnTimer(UINT_PTR /*id*/) {
    Default();
}
void CWindow::OnEnable(bool /*enabled*/) {
    Default();
}
void CWindow::OnSetFocus(HWND /*previous*/) {
    Default();
}
void CWindow::OnKillFocus(HWND /*next*/) {
    Default();
}
void CWindow::OnKeyDown(UINT /*key*/) {
    Default();
}
bool CWindow::OnSetCursor(HWND /*window*/, UINT /*hitTest*/) {
    return Default() != 0;
}
void CWindow::OnMouseMove(UINT /*keys*/, POINT /*point*/) {
    Default();
}
void CWindow::OnLButtonDown(UINT /*keys*/, POINT /*point*/) {
    Default();
}
void CWindow::OnLButtonUp(UINT /*keys*/, POINT /*point*/) {
    Default();
}
void CWindow::OnLButtonDblClk(UINT /*keys*/, POINT /*point*/) {
    Default();
}
void CWindow::OnRButtonDown(UINT /*keys*/, POINT /*point*/) {
    Default();
}
void CWindow::OnRButtonUp(UINT /*keys*/, POINT /*point*/) {
    Default();
}
void CWindow::OnMouseWheel(UINT /*keys*/, int /*delta*/, POINT /*screenPoint*/) {
    Default();
}
void CWindow::OnCaptureChanged(HWND /*next*/) {
    Default();
}
