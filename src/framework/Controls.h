// Thin wrappers of the system's controls. Each either takes over a dialog's control or creates its own.
#pragma once

#include <string>

#include "framework/Window.h"

class CStatic : public CWindow {
public:
    bool Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id);
};

class CButton : public CWindow {
public:
    bool Create(const std::wstring& text, DWORD style, const RECT& rect, HWND parent, UINT id);

    bool GetCheck() const;
    void SetCheck(bool checked) const;
    // The pushed look (BM_SETSTATE).
    void SetState(bool pushed) const;
};

class CEdit : public CWindow {
public:
    struct Selection {
        int start = 0;
        int end = 0;
    };

    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);

    Selection GetSel() const;
    void SetSel(Selection selection) const;
    // Also scrolls the caret into view.
    void SelectAll() const;
};

// What list boxes and combo boxes have in common. Indices are negative for "none" and for failures.
class CItemList : public CWindow {
public:
    int AddString(const std::wstring& text) const;
    int InsertString(int index, const std::wstring& text) const;
    void ResetContent() const;
    int GetCount() const;
    std::wstring GetString(int index) const;
    int GetCurSel() const;
    void SetCurSel(int index) const;

protected:
    struct Messages;
    static const Messages kListBoxMessages;
    static const Messages kComboBoxMessages;

    explicit CItemList(const Messages& messages) : m_messages(messages) {}

    // An owner-drawn control was measured before it had an object: this asks MeasureItem again.
    void PreSubclassWindow() override;

private:
    const Messages& m_messages;
};

class CListBox : public CItemList {
public:
    CListBox();
};

class CComboBox : public CItemList {
public:
    CComboBox();
};

class CScrollBar : public CWindow {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);
};

// Its range is 0 to 100.
class CProgressBar : public CWindow {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);

    int GetPos() const;
    void SetPos(int percent) const;
};
