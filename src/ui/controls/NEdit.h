// The edit inside a numeric field. It filters typing, steps the value, and reports changes for the field.
#pragma once

#include "framework/Controls.h"
#include "ui/controls/NumberText.h"

class CEditNum;

class CNEdit : public CEdit {
public:
    // Runs from a reported change until the value has settled.
    static constexpr UINT_PTR kSettleTimer = 25;

    explicit CNEdit(CEditNum& field) : m_field(field) {}

    void ReplaceText(const std::wstring& text, bool report);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    bool OnReflectedCommand(UINT code) override;
    void OnTimer(UINT_PTR id) override;
    void OnKeyDown(UINT key) override;
    void OnMouseWheel(UINT keys, int delta, POINT screenPoint) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;

private:
    bool Accepts(wchar_t typed) const;
    void OnChange();
    void Step(int steps);

    CEditNum& m_field;
    NumberFilter m_filter;
    bool m_ignoreNextChange = true; // a window's first text is no change
    bool m_notifyChange = true;     // false swallows one change
};
