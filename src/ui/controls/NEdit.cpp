#include "ui/controls/NEdit.h"

#include <utility>

#include "ui/controls/EditNum.h"

void CNEdit::ReplaceText(const std::wstring& text, bool report) {
    m_notifyChange = report;
    SetText(text);
    m_notifyChange = true;
}

LRESULT CNEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && !Accepts(static_cast<wchar_t>(wParam)))
        return 0;
    return CEdit::WindowProc(message, wParam, lParam);
}

void CNEdit::PreSubclassWindow() {
    m_filter = NumberFilter::ForUser();
    m_ignoreNextChange = true;
    CEdit::PreSubclassWindow();
}

bool CNEdit::Accepts(wchar_t typed) const {
    const Selection selection = GetSel();
    std::wstring kept = GetText();
    kept.erase(selection.start, selection.end - selection.start);
    return m_filter.Accepts(typed, m_field.m_displayMode, kept, selection.start);
}

bool CNEdit::OnReflectedCommand(UINT code) {
    if (code == EN_CHANGE)
        OnChange();
    return true;
}

void CNEdit::OnChange() {
    const bool first = std::exchange(m_ignoreNextChange, false);
    const bool wanted = std::exchange(m_notifyChange, true);
    if (first || !wanted)
        return;

    StopTimer(kSettleTimer);
    m_field.NotifyParent(EN_CHANGE);
    if (m_field.m_changeDelay > 0)
        StartTimer(kSettleTimer, m_field.m_changeDelay);
}

void CNEdit::OnTimer(UINT_PTR id) {
    if (id != kSettleTimer) {
        Default();
        return;
    }
    // While the mouse is still at work the timer simply runs on.
    if (m_field.m_button.Popup() || m_field.IsOwnWindow(GetCapture()))
        return;
    StopTimer(kSettleTimer);
    m_field.NotifyParent(EN_UPDATE);
}

void CNEdit::OnKeyDown(UINT key) {
    if (key == VK_UP || key == VK_DOWN)
        Step(key == VK_UP ? 1 : -1);
    else
        Default();
}

void CNEdit::OnMouseWheel(UINT /*keys*/, int delta, POINT /*screenPoint*/) {
    Step(delta / WHEEL_DELTA);
}

void CNEdit::Step(int steps) {
    m_field.SetValue(m_field.GetValue() + steps * StepOf(m_field.m_displayMode), true, true);
}

void CNEdit::OnSetFocus(HWND previous) {
    Default();
    m_field.ReportFocus(EN_SETFOCUS, previous);
}

// What was typed is brought into the range and into the field's format.
void CNEdit::OnKillFocus(HWND next) {
    Default();
    m_field.ReportFocus(EN_KILLFOCUS, next);

    const double typed = m_field.ParseText();
    m_field.SetValue(typed, false, true);
    // SetValue has reported a number that it clamped, but not one that it only rounded.
    if (const double shown = m_field.GetValue(); shown != typed && m_field.Clamp(typed) == typed)
        SetText(m_field.FormatValue(shown));
}
