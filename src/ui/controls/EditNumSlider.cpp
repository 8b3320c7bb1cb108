#include "ui/controls/EditNumSlider.h"

#include <utility>

#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "framework/Screen.h"
#include "ui/controls/ClassicLook.h"
#include "ui/controls/EditNum.h"
#include "ui/controls/ThemeSwitch.h"

namespace {

// The frame's lines are one pixel wide at every DPI.
constexpr int kFrameWidth = 3;
constexpr int kGrooveHeight = 4;
// At 96 DPI.
constexpr int kHeight = 20;
constexpr int kGapBelowButton = 2;
constexpr int kHalfThumb = 4;
constexpr int kAboveThumb = 2;
constexpr int kBelowThumb = 3;

constexpr COLORREF kLightAccent = RGB(0, 200, 0);
constexpr COLORREF kDarkAccent = RGB(0, 100, 0);

void DrawGroove(HDC dc, const RECT& track) {
    const LONG top = (track.top + track.bottom) / 2;
    DrawLine(dc, {track.left, top + 1}, {track.right - 1, top + 1}, GetSysColor(COLOR_3DDKSHADOW));
    DrawNestedFrames(dc, {track.left, top, track.right, top + kGrooveHeight}, {{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}});
}

// A block with a pointed top, whose tip is at `x`.
void DrawThumb(HDC dc, const RECT& track, LONG x) {
    const LONG half = ScaleForDpi(kHalfThumb);
    const LONG left = x - half;
    const LONG right = x + half;
    const LONG tip = track.top + ScaleForDpi(kAboveThumb);
    const LONG shoulder = tip + half;
    const LONG base = track.bottom - ScaleForDpi(kBelowThumb);

    FillSolidRect(dc, {left, shoulder, right, base}, GetSysColor(COLOR_BTNFACE));
    DrawPolyline(dc, GetSysColor(COLOR_3DDKSHADOW),
                 {{left, base}, {left, shoulder}, {x, tip}, {right, shoulder}, {right, base}, {left - 1, base}});
    DrawPolyline(dc, GetSysColor(COLOR_BTNSHADOW),
                 {{x, tip + 1}, {right - 1, shoulder + 1}, {right - 1, base - 1}, {left, base - 1}});
    DrawPolyline(dc, GetSysColor(COLOR_BTNHIGHLIGHT), {{left + 1, base - 1}, {left + 1, shoulder}, {x, tip + 1}});

    if (EditNumThemes().IsOn()) {
        DrawLine(dc, {left + 1, shoulder}, {x, tip + 1}, kLightAccent);
        DrawLine(dc, {x, tip + 1}, {right - 1, shoulder + 1}, kDarkAccent);
        DrawLine(dc, {right - 1, base - 1}, {left, base - 1}, kLightAccent);
    }
}

} // namespace

bool CEditNumSlider::Open(const RECT& button, int pressX) {
    POINT pointer = {};
    GetCursorPos(&pointer);
    const RECT area = WorkAreaNear({pointer.x, pointer.y, pointer.x + 1, pointer.y + 1});

    constexpr int kBesideTrack = 2 * kFrameWidth + 1;
    int width = ScaleForDpi(m_field.m_sliderLength) + kBesideTrack;
    if (width > area.right - area.left)
        width = (area.right - area.left) * 2 / 3;

    m_value = m_field.GetValue();
    const int left = button.left - Scale().GrabOffset(m_value, width - kBesideTrack, ScaleForDpi(kHalfThumb), pressX);
    const int top = button.bottom + ScaleForDpi(kGapBelowButton);
    const RECT rect = MovedInto(area, {left, top, left + width, top + ScaleForDpi(kHeight)});
    m_pressX = button.left + pressX - left;

    if (rect.left != left || rect.top != top)
        SetCursorPos(pointer.x + rect.left - left, pointer.y + rect.top - top);
    return Create({.className = L"STATIC", .style = WS_POPUP, .rect = rect, .parent = m_field.m_edit.Handle()});
}

void CEditNumSlider::Track() {
    Show();
    Focus();
    SetCapture(Handle());
    m_tracking = HasFocus() && HasCapture();

    MSG message = {};
    while (m_tracking && HasWindow()) {
        const BOOL received = GetMessageW(&message, nullptr, 0, 0);
        if (received == 0)
            PostQuitMessage(static_cast<int>(message.wParam));
        if (received <= 0)
            break;
        DispatchMessageW(&message);
    }

    m_tracking = false;
    if (HasCapture())
        ReleaseCapture();
}

void CEditNumSlider::EndTracking() {
    // A sent message does not make GetMessage return; this one does.
    if (std::exchange(m_tracking, false))
        PostMessageW(nullptr, WM_NULL, 0, 0);
}

LRESULT CEditNumSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
        case WM_DESTROY: EndTracking(); return 0;
        default: return CWindow::WindowProc(message, wParam, lParam);
    }
}

void CEditNumSlider::OnSetFocus(HWND previous) {
    Default();
    m_field.ReportFocus(EN_SETFOCUS, previous);
}

void CEditNumSlider::OnKillFocus(HWND next) {
    Default();
    m_field.ReportFocus(EN_KILLFOCUS, next);
    EndTracking();
}

void CEditNumSlider::OnCaptureChanged(HWND next) {
    if (next != Handle())
        EndTracking();
}

void CEditNumSlider::OnMouseMove(UINT keys, POINT point) {
    // The system reports a move when a window appears. That must not snap the value to the nearest pixel.
    if (point.x == m_pressX)
        return;
    m_pressX.reset();

    const RECT track = TrackRect();
    const int offset = point.x - track.left;
    const int length = track.right - track.left;
    const double value = (keys & MK_CONTROL) ? Scale().WholeValueAt(offset, length) : Scale().ValueAt(offset, length);
    if (!m_tracking || std::exchange(m_value, value) == value)
        return;

    m_field.SetValue(value, true, true);
    m_field.m_edit.Update();
    Invalidate(false);
    Update();
}

void CEditNumSlider::OnLButtonDown(UINT keys, POINT point) {
    OnMouseMove(keys, point);
}

void CEditNumSlider::OnLButtonUp(UINT /*keys*/, POINT /*point*/) {
    EndTracking();
}

void CEditNumSlider::OnPaint() {
    const CPaintDC dc(Handle());
    const RECT track = TrackRect();
    FillSolidRect(dc, track, GetSysColor(COLOR_BTNFACE));
    DrawGroove(dc, track);
    DrawThumb(dc, track, Scale().ThumbPosition(m_value, track.left, track.right, ScaleForDpi(kHalfThumb)));
    DrawNestedFrames(
        dc, ClientRect(),
        {{COLOR_BTNFACE, COLOR_3DDKSHADOW}, {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}, {COLOR_BTNFACE, COLOR_BTNFACE}});
}

CSliderScale CEditNumSlider::Scale() const {
    return {m_field.m_min, m_field.m_max, m_field.m_scale};
}

RECT CEditNumSlider::TrackRect() const {
    return Shrunk(ClientRect(), kFrameWidth);
}
