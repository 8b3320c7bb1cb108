#include "ui/controls/HoverTip.h"

#include <utility>

namespace {

constexpr UINT kHoverMilliseconds = 500;

} // namespace

void CHoverTip::OnMouseMove() {
    if (!m_timerRuns)
        m_timerRuns = m_control.StartTimer(kTimer, kHoverMilliseconds) != 0;
}

void CHoverTip::OnTimer(std::wstring_view text) {
    POINT pointer = {};
    const RECT control = m_control.WindowRect();
    const bool pointedAt = GetCursorPos(&pointer) && PtInRect(&control, pointer);
    if (m_quiet && pointedAt)
        return;
    m_quiet = false;
    if (text.empty() || !m_control.IsVisible() || !pointedAt) {
        Dismiss();
    } else if (!m_tip.IsVisible() && (m_tip.HasWindow() || m_tip.Create(m_control))) {
        m_tip.PrepareText(pointer, text);
        m_tip.Show();
    }
}

void CHoverTip::Dismiss() {
    m_tip.Hide();
    if (std::exchange(m_timerRuns, false))
        m_control.StopTimer(kTimer);
}

void CHoverTip::OnClick() {
    m_tip.Hide();
    m_quiet = true;
    OnMouseMove(); // the timer notices the leaving
}

void CHoverTip::OnDestroy() {
    Dismiss();
    m_tip.Destroy();
}
