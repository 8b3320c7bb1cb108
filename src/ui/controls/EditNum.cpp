#include "ui/controls/EditNum.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "platform/ResourceIds.h"
#include "ui/controls/ClassicLook.h"

namespace {

constexpr int kUsualSliderLength = 100;

// How far a child's sides lie inside the field's, at 96 DPI.
struct Insets {
    int left;
    int top;
    int right;
    int bottom;
};

constexpr Insets kEditAsCreated = {2, 2, 18, 2};
constexpr Insets kEditAfterResize = {3, 3, 35, 1};
constexpr Insets kButtonAsCreated = {2, 2, 2, 2};
constexpr Insets kButtonAfterResize = {2, 2, 2, 1};
constexpr int kButtonWidth = 15;

RECT EditRect(const RECT& field, const Insets& insets) {
    return {field.left + ScaleForDpi(insets.left), field.top + ScaleForDpi(insets.top),
            field.right - ScaleForDpi(insets.right), field.bottom - ScaleForDpi(insets.bottom)};
}

// The button lies against the field's border, which is as thin at every DPI.
RECT ButtonRect(const RECT& field, const Insets& insets) {
    const LONG right = field.right - insets.right;
    return {right - ScaleForDpi(kButtonWidth), field.top + insets.top, right, field.bottom - insets.bottom};
}

} // namespace

CEditNum::~CEditNum() {
    Destroy();
}

bool CEditNum::Create(UINT id, const CWindow* parent, double min, double max, double value, EEditNumMode displayMode,
                      EEditNumScale scale, int sliderLength, int changeDelay, bool withSlider, bool notify) {
    if (HasWindow() || !parent || !parent->Item(id))
        return false;

    m_scale = scale;
    m_sliderLength = sliderLength == kDefaultSliderLength ? kUsualSliderLength : sliderLength;
    m_changeDelay = changeDelay;
    SetDisplayMode(displayMode);
    if (!ReplaceItem(id, *parent) || !CreateChildren(withSlider))
        return false;

    SetRange(min, max);
    SetValue(value, true, notify);
    EnableToolTips();
    return true;
}

// The field takes the item's rectangle and its place in the tab order.
bool CEditNum::ReplaceItem(UINT id, const CWindow& parent) {
    const HWND item = parent.Item(id);
    const HWND previous = GetWindow(item, GW_HWNDPREV);
    RECT rect = {};
    GetClientRect(item, &rect);
    MapWindowPoints(item, parent.Handle(), reinterpret_cast<POINT*>(&rect), 2);
    parent.DestroyItem(id);

    if (!CWindow::Create({.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP,
                          .rect = rect,
                          .parent = parent.Handle(),
                          .id = id}))
        return false;
    SetWindowPos(Handle(), previous ? previous : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

bool CEditNum::CreateChildren(bool withSlider) {
    const RECT client = ClientRect();
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE, EditRect(client, kEditAsCreated), Handle(), IDC_EDITNUM_EDIT))
        return false;
    m_edit.SetFont(reinterpret_cast<HFONT>(SendMessageW(Parent(), WM_GETFONT, 0, 0)));
    return !withSlider || m_button.Create({}, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | BS_CENTER | BS_VCENTER,
                                          ButtonRect(client, kButtonAsCreated), Handle(), IDC_EDITNUM_BUTTON);
}

void CEditNum::PlaceChildren() const {
    m_edit.Move(EditRect(ClientRect(), kEditAfterResize));
    m_button.Move(ButtonRect(ClientRect(), kButtonAfterResize));
    Invalidate(false);
}

void CEditNum::SetValue(double value, bool force, bool notify) {
    if (!m_edit.HasWindow())
        return;
    m_value = Clamp(value);
    if (m_edit.HasFocus() && !force)
        return;

    const std::wstring before = m_edit.GetText();
    const std::wstring after = FormatValue(m_value);
    if (after == before && !force)
        return;

    const CEdit::Selection selection = m_edit.GetSel();
    const bool numberChanges = ParseText(before) != m_value;
    m_edit.ReplaceText(after, notify && numberChanges);
    const int end = static_cast<int>(after.size());
    m_edit.SetSel(after == before ? selection : CEdit::Selection{end, end});
}

double CEditNum::GetValue() {
    if (m_edit.HasWindow())
        m_value = Clamp(ParseText());
    return m_value;
}

int CEditNum::GetInt() {
    return TruncateToInt(GetValue());
}

void CEditNum::SetRange(double min, double max) {
    m_min = min;
    m_max = max;
    const double shown = ParseText();
    if (Clamp(shown) != shown)
        SetValue(shown, true, true);
    Invalidate();
}

double CEditNum::Clamp(double value) const {
    return std::max(std::min(value, m_max), m_min);
}

void CEditNum::SetDisplayMode(EEditNumMode mode) {
    m_displayMode = mode;
    if (StepOf(mode) != 0)
        m_format = mode;
}

double CEditNum::ParseText() const {
    return ParseText(m_edit.GetText());
}

double CEditNum::ParseText(std::wstring_view text) const {
    return ParseNumber(text, m_format);
}

std::wstring CEditNum::FormatValue(double value) const {
    return FormatNumber(value, m_format);
}

LRESULT CEditNum::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: return m_edit.HasWindow() ? m_edit.Send(message, wParam, lParam) : Default();
        case WM_SETTINGCHANGE: PlaceChildren(); return Default();
        default: return CWindow::WindowProc(message, wParam, lParam);
    }
}

// The parent answers for the tooltips of the edit and the button, as if they were the field's.
bool CEditNum::OnNotify(NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case TTN_GETDISPINFOW: result = RelayTipText(header); return true;
        case TTN_SHOW:
        case TTN_POP: result = RelayTipEvent(header); return true;
        default: return false;
    }
}

LRESULT CEditNum::RelayTipText(NMHDR& header) const {
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    const UINT_PTR tool = std::exchange(header.idFrom, Id());
    const UINT flags = std::exchange(request.uFlags, request.uFlags & ~TTF_IDISHWND);
    const LRESULT result = SendMessageW(Parent(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&request));
    header.idFrom = tool;
    request.uFlags = flags;
    return result;
}

LRESULT CEditNum::RelayTipEvent(NMHDR header) const {
    header.idFrom = HandleToULong(Handle());
    return SendMessageW(Parent(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CEditNum::OnPaint() {
    const CPaintDC dc(Handle());
    FillSolidRect(dc, ClientRect(), GetSysColor(COLOR_WINDOW));
    DrawNestedFrames(dc, ClientRect(), {{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}, {COLOR_3DDKSHADOW, COLOR_BTNFACE}});
}

void CEditNum::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {
    PlaceChildren();
}

void CEditNum::OnEnable(bool enabled) {
    m_edit.Enable(enabled);
    m_button.Enable(enabled);
}

void CEditNum::OnSetFocus(HWND previous) {
    m_edit.Focus();
    m_edit.SelectAll();
    ReportFocus(EN_SETFOCUS, previous);
}

void CEditNum::OnKillFocus(HWND next) {
    ReportFocus(EN_KILLFOCUS, next);
}

void CEditNum::OnLButtonDown(UINT /*keys*/, POINT /*point*/) {
    if (m_button.HasWindow() && IsEnabled())
        m_edit.Focus();
}

bool CEditNum::IsOwnWindow(HWND window) const {
    return window && (window == Handle() || window == m_edit.Handle() || window == m_button.Handle() ||
                      window == m_button.Popup());
}

void CEditNum::ReportFocus(UINT code, HWND other) const {
    if (!IsOwnWindow(other))
        NotifyParent(code);
}
