#include "ui/controls/StaticWithTooltip.h"

void CStaticWithTooltip::PreSubclassWindow() {
    ModifyStyle(0, SS_NOTIFY); // or the mouse would pass through it
    CStatic::PreSubclassWindow();
}

void CStaticWithTooltip::OnDestroy() {
    m_tip.OnDestroy();
}

void CStaticWithTooltip::OnMouseMove(UINT /*keys*/, POINT /*point*/) {
    m_tip.OnMouseMove();
    Default();
}

void CStaticWithTooltip::OnTimer(UINT_PTR id) {
    if (id == CHoverTip::kTimer)
        m_tip.OnTimer(GetText());
    Default();
}
