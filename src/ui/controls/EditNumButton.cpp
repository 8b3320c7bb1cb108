#include "ui/controls/EditNumButton.h"

#include <vsstyle.h>

#include <utility>

#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "ui/controls/ClassicLook.h"
#include "ui/controls/EditNum.h"
#include "ui/controls/ThemeSwitch.h"

namespace {

constexpr int kArrowHeight = 4;

// A triangle pointing down, moved right and down from the rectangle's middle by `shift`.
void DrawArrow(HDC dc, const RECT& rect, int shift, int colorIndex) {
    const int height = ScaleForDpi(kArrowHeight);
    const int middle = (rect.left + rect.right) / 2 + shift;
    const int top = (rect.top + rect.bottom) / 2 - height / 2 + shift;
    for (int row = 0; row < height; ++row) {
        const int reach = height - 1 - row;
        FillSolidRect(dc, {middle - reach, top + row, middle + reach + 1, top + row + 1}, GetSysColor(colorIndex));
    }
}

void DrawDropButton(HDC dc, int state, const RECT& rect) {
    // A theme's parts may be partly transparent.
    FillSolidRect(dc, rect, GetSysColor(COLOR_WINDOW));
    if (EditNumThemes().DrawPart(dc, CP_DROPDOWNBUTTON, state, rect))
        return;
    EditNumThemes().Enable(false);

    DrawClassicButton(dc, rect, state == CBXS_PRESSED);
    if (state == CBXS_DISABLED) {
        DrawArrow(dc, rect, 1, COLOR_BTNHIGHLIGHT);
        DrawArrow(dc, rect, 0, COLOR_BTNSHADOW);
    } else {
        DrawArrow(dc, rect, state == CBXS_PRESSED ? 1 : 0, COLOR_BTNTEXT);
    }
}

} // namespace

CThemeSwitch& EditNumThemes() {
    static constinit CThemeSwitch themes(L"COMBOBOX", true);
    return themes;
}

void CEditNumButton::PreSubclassWindow() {
    m_hot = false;
    CButton::PreSubclassWindow();
}

void CEditNumButton::DrawItem(const DRAWITEMSTRUCT& item) {
    int state = (item.itemState & ODS_DISABLED) ? CBXS_DISABLED : CBXS_NORMAL;
    if (m_hot)
        state = CBXS_HOT;
    else if (Popup())
        state = CBXS_PRESSED;
    DrawDropButton(item.hDC, state, item.rcItem);
}

bool CEditNumButton::OnEraseBackground(HDC /*dc*/) {
    return true;
}

void CEditNumButton::OnSetFocus(HWND previous) {
    Default();
    m_field.ReportFocus(EN_SETFOCUS, previous);
}

void CEditNumButton::OnKillFocus(HWND next) {
    Default();
    m_field.ReportFocus(EN_KILLFOCUS, next);
}

void CEditNumButton::OnCaptureChanged(HWND next) {
    if (next != Handle())
        SetHot(false);
    Default();
}

void CEditNumButton::OnMouseMove(UINT /*keys*/, POINT point) {
    const RECT client = ClientRect();
    SetHot(EditNumThemes().IsOn() && !Popup() && PtInRect(&client, point));
    Default();
}

void CEditNumButton::SetHot(bool hot) {
    if (std::exchange(m_hot, hot) == hot)
        return;
    if (hot)
        SetCapture(Handle());
    else if (HasCapture())
        ReleaseCapture();
    Invalidate();
}

void CEditNumButton::OnLButtonDown(UINT /*keys*/, POINT point) {
    SetHot(false);
    if (Popup() || !m_slider.Open(WindowRect(), point.x))
        return;
    Invalidate();
    Update();

    m_slider.Track();

    // The focus moves before the slider goes, or the system would choose a window to activate.
    m_field.m_edit.SelectAll();
    m_field.m_edit.Focus();
    m_slider.Destroy();
    Invalidate();
}

void CEditNumButton::OnLButtonDblClk(UINT keys, POINT point) {
    OnLButtonDown(keys, point);
}
