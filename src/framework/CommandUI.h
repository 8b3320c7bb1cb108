// The enabled and checked state of one control or toolbar button, as update handlers set it.
#pragma once

#include <windows.h>

class CWindow;

class CCommandUI {
public:
    // Stands for a dialog's control. Without a control it only records what Enable was told.
    CCommandUI(UINT id, HWND control);
    CCommandUI(const CCommandUI&) = delete;
    CCommandUI& operator=(const CCommandUI&) = delete;
    virtual ~CCommandUI() = default;

    UINT Id() const { return m_id; }
    HWND Control() const { return m_control; }
    bool IsEnabled() const { return m_enabled; }

    // Both are cheap when nothing changes. A control that is disabled passes the focus on.
    void Enable(bool enable);
    virtual void SetCheck(bool checked);

    // Asks the target's update handlers. With `disableUnhandled`, a command is enabled exactly when
    // a handler answers for it and does not disable it.
    void Update(CWindow& target, bool disableUnhandled);

protected:
    virtual void ApplyEnabled(bool enable);

private:
    UINT m_id;
    HWND m_control;
    bool m_enabled = true;
    bool m_enableDecided = false;
};
