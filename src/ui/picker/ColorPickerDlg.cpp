#include "ui/picker/ColorPickerDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "platform/ResourceIds.h"

namespace {

template <class Color>
struct Field {
    UINT edit;
    UINT spin;
    int Color::*channel;
    int maximum = kMaxLevel;
    int spinMaximum = kMaxLevel;
};

constexpr Field<PickerRgb> kRgbFields[] = {
    {IDC_PICKER_RED, IDC_PICKER_RED_SPIN, &PickerRgb::red},
    {IDC_PICKER_GREEN, IDC_PICKER_GREEN_SPIN, &PickerRgb::green},
    {IDC_PICKER_BLUE, IDC_PICKER_BLUE_SPIN, &PickerRgb::blue},
};

constexpr Field<PickerHsv> kHsvFields[] = {
    {IDC_PICKER_HUE, IDC_PICKER_HUE_SPIN, &PickerHsv::hue, kMaxHue, kMaxHue + 1},
    {IDC_PICKER_SATURATION, IDC_PICKER_SATURATION_SPIN, &PickerHsv::saturation},
    {IDC_PICKER_VALUE, IDC_PICKER_VALUE_SPIN, &PickerHsv::value},
};

template <class Color>
void SetSpinRanges(const CWindow& dialog, const Field<Color> (&fields)[3]) {
    for (const Field<Color>& field : fields)
        dialog.SendToItem(field.spin, UDM_SETRANGE32, 0, field.spinMaximum);
}

// The spins write the numbers into the edits.
template <class Color>
void ShowInFields(const CWindow& dialog, const Field<Color> (&fields)[3], const Color& color) {
    for (const Field<Color>& field : fields)
        dialog.SendToItem(field.spin, UDM_SETPOS32, 0, color.*field.channel);
}

// `color` with the edit's number in it. Nothing when that is no change, or the edit is none of the fields.
template <class Color>
std::optional<Color> ReadField(const CWindow& dialog, const Field<Color> (&fields)[3], UINT edit, Color color) {
    const auto field = std::ranges::find(fields, edit, &Field<Color>::edit);
    if (field == std::end(fields))
        return std::nullopt;
    const int number = static_cast<int>(GetDlgItemInt(dialog.Handle(), static_cast<int>(edit), nullptr, TRUE));
    if (number == color.*field->channel)
        return std::nullopt;
    color.*field->channel = std::clamp(number, 0, field->maximum);
    return color;
}

// ---- The diagrams are laid out for 96 DPI, and enlarged as they are drawn.

POINT ToDiagram(POINT client) {
    const int dpi = GetScreenDpi();
    return {MulDiv(client.x, kDesignDpi, dpi), MulDiv(client.y, kDesignDpi, dpi)};
}

RECT ToDiagram(const RECT& client) {
    const auto [left, top] = ToDiagram(POINT{client.left, client.top});
    const auto [right, bottom] = ToDiagram(POINT{client.right, client.bottom});
    return {left, top, right, bottom};
}

RECT ClientBoundsOf(const CPickerDiagram& diagram) {
    const RECT bounds = diagram.Bounds();
    return {ScaleForDpi(bounds.left), ScaleForDpi(bounds.top), ScaleForDpi(bounds.right), ScaleForDpi(bounds.bottom)};
}

void PaintDiagram(HDC dc, const CPickerDiagram& diagram, const std::function<void(HDC)>& draw) {
    if (!diagram.HasPicture())
        return;
    const RECT place = ClientBoundsOf(diagram);
    const SIZE size = {place.right - place.left, place.bottom - place.top};
    const CMemoryDC buffer(dc, size);
    FillSolidRect(buffer, {0, 0, size.cx, size.cy}, GetSysColor(COLOR_BTNFACE));
    {
        const CSavedDC saved(buffer);
        SetMapMode(buffer, MM_ANISOTROPIC);
        SetWindowExtEx(buffer, kDesignDpi, kDesignDpi, nullptr);
        SetViewportExtEx(buffer, GetScreenDpi(), GetScreenDpi(), nullptr);
        SetViewportOrgEx(buffer, -place.left, -place.top, nullptr);
        SetStretchBltMode(buffer, HALFTONE);
        draw(buffer);
    }
    BitBlt(dc, place.left, place.top, size.cx, size.cy, buffer, 0, 0, SRCCOPY);
}

void DrawSwatch(HDC dc, RECT rect, COLORREF color) {
    if (IsRectEmpty(&rect))
        return;
    Draw3dRect(dc, rect, RGB(0, 0, 0), RGB(0, 0, 0));
    InflateRect(&rect, -1, -1);
    Draw3dRect(dc, rect, RGB(192, 192, 192), RGB(128, 128, 128));
    InflateRect(&rect, -1, -1);
    FillSolidRect(dc, rect, color);
}

} // namespace

CColorPickerDlg::CColorPickerDlg(HWND parent) : CDialog(IDD_COLOR_PICKER, parent) {}

bool CColorPickerDlg::OnInitDialog() {
    m_wheel.Place(ToDiagram(ItemRect(IDC_PICKER_WHEEL_AREA)));
    m_cube.Place(ToDiagram(ItemRect(IDC_PICKER_AXES_AREA)));
    m_savedSwatch = ItemRect(IDC_PICKER_SAVED_SWATCH);
    m_currentSwatch = ItemRect(IDC_PICKER_CURRENT_SWATCH);
    SetSpinRanges(*this, kRgbFields);
    SetSpinRanges(*this, kHsvFields);
    UpdateSpins();
    m_fieldsReady = true;
    EnableToolTips();
    return true;
}

// ---- The colour

void CColorPickerDlg::SetColor(COLORREF color) {
    SetRgb(PickerRgb::From(color));
    m_savedColor = GetColor();
}

void CColorPickerDlg::SetRgb(const PickerRgb& color) {
    m_rgb = color;
    m_hsv = RgbToHsv(color);
    RefreshAll();
}

void CColorPickerDlg::SetHsv(const PickerHsv& color) {
    m_hsv = color;
    m_rgb = HsvToRgb(color);
    RefreshAll();
}

void CColorPickerDlg::RefreshAll() {
    UpdateSpins();
    for (const RECT& rect : {ClientBoundsOf(m_wheel), ClientBoundsOf(m_cube), m_currentSwatch})
        Invalidate(rect, false);
}

void CColorPickerDlg::UpdateSpins() const {
    ShowInFields(*this, kRgbFields, m_rgb);
    ShowInFields(*this, kHsvFields, m_hsv);
}

void CColorPickerDlg::OnPaint() {
    const CPaintDC dc(Handle());
    DrawSwatch(dc, m_savedSwatch, m_savedColor);
    DrawSwatch(dc, m_currentSwatch, GetColor());
    PaintDiagram(dc, m_wheel, [this](HDC buffer) { m_wheel.Draw(buffer, m_hsv); });
    PaintDiagram(dc, m_cube, [this](HDC buffer) { m_cube.Draw(buffer, m_rgb); });
}

// ---- Fields and buttons

bool CColorPickerDlg::OnCommand(UINT id, UINT code) {
    if (code == EN_CHANGE && m_fieldsReady)
        OnFieldChange(id);
    else if (id == IDC_PICKER_SAVE_COLOR && code == BN_CLICKED)
        OnSaveColor(EPickerEvent::ColorSaved);
    else
        return CDialog::OnCommand(id, code);
    return true;
}

void CColorPickerDlg::OnFieldChange(UINT edit) {
    if (const auto rgb = ReadField(*this, kRgbFields, edit, m_rgb))
        SetRgb(*rgb);
    else if (const auto hsv = ReadField(*this, kHsvFields, edit, m_hsv))
        SetHsv(*hsv);
}

void CColorPickerDlg::OnSaveColor(EPickerEvent event) {
    m_savedColor = GetColor();
    Invalidate(m_savedSwatch);
    NotifyOwner(event);
}

void CColorPickerDlg::OnOK() {
    OnSaveColor(EPickerEvent::Accepted);
    CDialog::OnOK();
}

void CColorPickerDlg::OnCancel() {
    NotifyOwner(EPickerEvent::Cancelled);
    CDialog::OnCancel();
}

void CColorPickerDlg::NotifyOwner(EPickerEvent event) const {
    if (m_pOwner)
        m_pOwner->Send(WM_PICKERNOTIFY, static_cast<WPARAM>(event), GetColor());
}

bool CColorPickerDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.code != TTN_GETDISPINFOW)
        return false;
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    const int id = request.uFlags & TTF_IDISHWND ? GetDlgCtrlID(reinterpret_cast<HWND>(header.idFrom)) : 0;
    if (id == IDC_PICKER_SAVE_COLOR)
        request.lpszText = const_cast<wchar_t*>(L"Save color");
    result = 0;
    return id != 0;
}

LRESULT CColorPickerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE) {
        m_wheel.ReloadPicture();
        m_cube.ReloadPicture();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// ---- Drags

void CColorPickerDlg::OnLButtonDown(UINT /*keys*/, POINT point) {
    m_drag = DragStartedAt(ToDiagram(point));
    if (m_drag != EDrag::None)
        SetCapture(Handle());
    // A marker that is taken up stays where it is until the pointer moves.
    if (m_drag != EDrag::Axis)
        Track(ToDiagram(point));
    Default();
}

CColorPickerDlg::EDrag CColorPickerDlg::DragStartedAt(POINT point) {
    if (m_wheel.Contains(point)) {
        if (m_wheel.IsOnWheel(point))
            return EDrag::Wheel;
        return m_wheel.IsOnStrip(point) ? EDrag::Strip : EDrag::None;
    }
    const std::optional<EColorAxis> axis = m_cube.MarkerAt(point, m_rgb);
    if (!axis || !m_cube.Contains(point))
        return EDrag::None;
    m_dragAxis = *axis;
    return EDrag::Axis;
}

void CColorPickerDlg::OnMouseMove(UINT /*keys*/, POINT point) {
    if (HasCapture())
        Track(ToDiagram(point));
}

void CColorPickerDlg::OnLButtonUp(UINT /*keys*/, POINT /*point*/) {
    if (HasCapture())
        ReleaseCapture();
}

void CColorPickerDlg::Track(POINT point) {
    switch (m_drag) {
        case EDrag::None: break;
        case EDrag::Wheel: SetHsv(m_wheel.TrackWheel(point, m_hsv)); break;
        case EDrag::Strip: SetHsv(m_wheel.TrackStrip(point, m_hsv)); break;
        case EDrag::Axis: SetRgb(m_cube.TrackAxis(m_dragAxis, point, m_rgb)); break;
    }
}
