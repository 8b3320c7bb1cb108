#include "framework/Dialog.h"

#include "framework/Application.h"
#include "framework/Resources.h"
#include "framework/Screen.h"
#include "framework/WindowClasses.h"

namespace {

// Disables a window for a scope. One that is disabled already is someone else's to enable again.
class CDisabledWindow {
public:
    explicit CDisabledWindow(HWND window) : m_window(window && IsWindowEnabled(window) ? window : nullptr) {
        if (m_window)
            EnableWindow(m_window, FALSE);
    }
    CDisabledWindow(const CDisabledWindow&) = delete;
    CDisabledWindow& operator=(const CDisabledWindow&) = delete;
    ~CDisabledWindow() {
        if (m_window)
            EnableWindow(m_window, TRUE);
    }

private:
    HWND m_window;
};

void CenterOnOwner(const CWindow& dialog) {
    RECT rect = dialog.WindowRect();
    RECT around = WorkAreaNear(rect);
    if (HWND owner = GetWindow(dialog.Handle(), GW_OWNER); owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);
    OffsetRect(&rect, (around.left + around.right - rect.left - rect.right) / 2,
               (around.top + around.bottom - rect.top - rect.bottom) / 2);
    dialog.Move(MovedInto(WorkAreaNear(around), rect), false);
}

bool IsChildWindow(const CWindow& window) {
    return (window.Style() & WS_CHILD) != 0;
}

} // namespace

CDialog::CDialog(UINT templateId, HWND parent) : m_templateId(templateId), m_parent(parent) {}

int CDialog::DoModal() {
    if (HasWindow())
        return kFailed;
    if (HWND captor = GetCapture())
        SendMessageW(captor, WM_CANCELMODE, 0, 0);
    HWND owner = FindPopupOwner(m_parent);
    m_modal = true;
    m_result = IDCANCEL;
    {
        const CDisabledWindow disabledHost(GetHostWindow());
        const CDisabledWindow disabledOwner(owner);
        if (CreateFromTemplate(m_templateId, owner))
            RunModalLoop();
        else
            m_result = kFailed;
    }
    // Only now that the owner is enabled again, or another program would come to the front.
    if (owner && HasWindow() && GetActiveWindow() == Handle())
        SetActiveWindow(owner);
    Destroy();
    m_modal = false;
    return m_result;
}

bool CDialog::Create(UINT templateId, HWND parent) {
    if (HasWindow())
        return false;
    if (!CreateFromTemplate(templateId, parent))
        Destroy();
    return HasWindow();
}

void CDialog::EndDialog(int result) {
    if (m_modal) {
        m_result = result;
        m_ended = true;
        // Wakes the loop when this is a message sent from another thread.
        Post(WM_NULL);
    } else if (!IsChildWindow(*this)) {
        Show(SW_HIDE);
    }
}

bool CDialog::PreTranslateMessage(MSG& message) {
    // A panel leaves the keyboard to the dialog around it, which sees all of the tab order.
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && !IsChildWindow(*this) && IsDialogMessageW(Handle(), &message);
}

bool CDialog::OnCommand(UINT id, UINT code) {
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL))
        return false;
    if (id == IDCANCEL) {
        OnCancel();
    } else if (HWND button = Item(IDOK); !button || IsWindowEnabled(button)) {
        // Enter reaches here even while the button is disabled.
        OnOK();
    }
    return true;
}

bool CDialog::OnInitDialog() {
    return true;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::ContinueModal() {
    return !m_ended;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) noexcept {
    return message == WM_INITDIALOG && reinterpret_cast<CDialog*>(lParam)->Initialize(window);
}

bool CDialog::CreateFromTemplate(UINT templateId, HWND parent) {
    m_templateId = templateId;
    m_ended = false;
    m_initialized = false;
    if (!IsWholeDialog(FindResourceBytes(templateId, RT_DIALOG)))
        return false;
    const CThemedControlsScope themed;
    CreateDialogParamW(GetResourceModule(), MAKEINTRESOURCEW(templateId), parent, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    return m_initialized && HasWindow();
}

bool CDialog::Initialize(HWND window) noexcept {
    try {
        Subclass(window);
        if (IsChildWindow(*this)) {
            SetId(m_templateId);
            SetWindowLongW(window, GWL_EXSTYLE, static_cast<LONG>(ExStyle() | WS_EX_CONTROLPARENT));
        } else if (m_modal) {
            CenterOnOwner(*this);
        }
        const bool focusFirstControl = OnInitDialog();
        m_initialized = true;
        return focusFirstControl && m_modal && !m_ended;
    } catch (...) {
        NoteCaughtException();
        return false;
    }
}

void CDialog::RunModalLoop() {
    const CHostWindowScope ownerOfPopups(Handle());
    if (!m_ended)
        Idle();
    if (!m_ended)
        Show();
    bool idleDue = true;
    while (!m_ended && HasWindow()) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (idleDue)
                Idle();
            else if (HasWindow())
                WaitMessage();
            idleDue = !idleDue;
        } else if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        } else {
            if (!PreTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            // An update that repaints something must not call for the next update.
            idleDue = idleDue || message.message != WM_PAINT;
        }
    }
}

void CDialog::Idle() noexcept {
    try {
        if (!ContinueModal())
            m_ended = true;
    } catch (...) {
        NoteCaughtException();
    }
}

bool CDialog::PreTranslate(MSG& message) noexcept {
    try {
        for (HWND window = message.hwnd; window; window = GetParent(window)) {
            CWindow* object = FromHandle(window);
            if (object && object->PreTranslateMessage(message))
                return true;
            if (window == Handle())
                break;
        }
        return false;
    } catch (...) {
        NoteCaughtException();
        return true;
    }
}
