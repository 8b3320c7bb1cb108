// Modal, modeless and child dialogs, made from templates of the resource module.
#pragma once

#include "framework/Window.h"

// WindowProc sees a dialog's messages from WM_INITDIALOG on, and before the system's dialog manager
// does: a result is simply returned, and a private message that is not passed on stays private.
class CDialog : public CWindow {
public:
    // What DoModal answers when the dialog cannot be made.
    static constexpr int kFailed = -1;

    // Both arguments are for DoModal. Without a parent, FindPopupOwner chooses the owner.
    explicit CDialog(UINT templateId = 0, HWND parent = nullptr);

    // Disables the owner and the host's window, runs the dialog until EndDialog, and answers that result.
    // A WM_QUIT ends it with IDCANCEL and is posted again. The dialog is centred on its owner before
    // OnInitDialog runs. An exception from OnInitDialog gives kFailed.
    int DoModal();

    // A modeless dialog; with WS_CHILD in its template, a panel whose controls join the parent's tab
    // order. Its control id is the template's. False when it cannot be made or OnInitDialog throws.
    bool Create(UINT templateId, HWND parent);

    // Ends the modal loop, also from OnInitDialog. A modeless popup is hidden; a panel ignores it.
    void EndDialog(int result);

    // The keyboard interface: Tab, Enter, Escape and mnemonics.
    bool PreTranslateMessage(MSG& message) override;

protected:
    // IDOK and IDCANCEL go to OnOK and OnCancel.
    bool OnCommand(UINT id, UINT code) override;

    // True lets the system focus the first control of a modal dialog. Others never take the focus.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The modal loop calls it whenever the queue has run empty: the place for UpdateChildControls.
    // An override ends with the base's answer; false ends the loop.
    virtual bool ContinueModal();

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    bool CreateFromTemplate(UINT templateId, HWND parent);
    bool Initialize(HWND window) noexcept;
    void RunModalLoop();
    void Idle() noexcept;
    bool PreTranslate(MSG& message) noexcept;

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
    bool m_ended = false;
    bool m_initialized = false;
    int m_result = kFailed;
};
