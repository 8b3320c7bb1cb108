// The timing of a control's tooltip: it appears once the pointer has rested on the control for half a
// second, and goes within half a second of its leaving.
#pragma once

#include <string_view>

#include "ui/controls/ToolTipWnd.h"

// A member of the control, which passes the messages below on to it. It uses the control's timer kTimer.
class CHoverTip {
public:
    static constexpr UINT_PTR kTimer = 1;

    explicit CHoverTip(const CWindow& control) : m_control(control) {}

    void OnMouseMove();
    // `text` is what the tip says if it appears now. An empty text gives no tip.
    void OnTimer(std::wstring_view text);
    // Hides the tip and waits for the next move.
    void Dismiss();
    // Hides the tip until the pointer has left the control: what the click opens must not lie under it.
    void OnClick();
    // The tip's window belongs to the top-level window, so it would outlive the control's.
    void OnDestroy();

    const CToolTipWnd& Window() const { return m_tip; }

private:
    const CWindow& m_control;
    CToolTipWnd m_tip; // gets its window when first shown
    bool m_timerRuns = false;
    bool m_quiet = false;
};
