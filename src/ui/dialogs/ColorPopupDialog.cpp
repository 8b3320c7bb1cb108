#include "ui/dialogs/ColorPopupDialog.h"

#include <algorithm>

#include "platform/ResourceIds.h"
#include "ui/dialogs/BrushToolMainDlg.h"

namespace {

// A swatch is a sample of its colour, so it does not fade at rest.
constexpr PictureButtonSetup Swatch(UINT control, UINT picture, UINT tooltip) {
    return {.control = control, .picture = picture, .tooltip = tooltip, .fadesAtRest = false};
}

// In the order of the mattes.
constexpr PictureButtonSetup kSwatches[] = {
    Swatch(IDC_SWATCH_CYAN, IDP_SWATCH_CYAN, IDS_TIP_SWATCH_CYAN),
    Swatch(IDC_SWATCH_GRAY, IDP_SWATCH_GRAY, IDS_TIP_SWATCH_GRAY),
    Swatch(IDC_SWATCH_BLACK, IDP_SWATCH_BLACK, IDS_TIP_SWATCH_BLACK),
    Swatch(IDC_SWATCH_WHITE, IDP_SWATCH_WHITE, IDS_TIP_SWATCH_WHITE),
    Swatch(IDC_SWATCH_RED, IDP_SWATCH_RED, IDS_TIP_SWATCH_RED),
    Swatch(IDC_SWATCH_GREEN, IDP_SWATCH_GREEN, IDS_TIP_SWATCH_GREEN),
    Swatch(IDC_SWATCH_BLUE, IDP_SWATCH_BLUE, IDS_TIP_SWATCH_BLUE),
    Swatch(IDC_SWATCH_CUSTOM, IDP_SWATCH_CUSTOM, IDS_TIP_SWATCH_CUSTOM),
};

} // namespace

CColorPopupDialog::~CColorPopupDialog() {
    Destroy();
}

bool CColorPopupDialog::Create(const CWindow& button) {
    m_pButton = &button;
    return CDialog::Create(IDD_MATTE_POPUP, m_owner.Handle());
}

bool CColorPopupDialog::OnInitDialog() {
    static_assert(std::size(kSwatches) == kSwatchCount);
    for (int i = 0; i < kSwatchCount; ++i) {
        m_swatches[i].Attach(*this, kSwatches[i]);
        m_swatches[i].m_toggle = true;
    }
    m_selected = kGraySwatch;
    UpdateChecks();
    return true;
}

void CColorPopupDialog::DropDown() const {
    if (!HasWindow())
        return;
    const RECT button = m_pButton->WindowRect();
    RECT rect = WindowRect();
    OffsetRect(&rect, button.left - rect.left, button.bottom + 1 - rect.top);
    Move(rect);
    Show();
}

bool CColorPopupDialog::OnCommand(UINT id, UINT code) {
    const auto* swatch = std::ranges::find(kSwatches, id, &PictureButtonSetup::control);
    if (swatch == std::end(kSwatches) || code != BN_CLICKED)
        return CDialog::OnCommand(id, code);
    OnSwatch(static_cast<int>(swatch - kSwatches));
    return true;
}

// The popup stays open for trying one colour after another, but makes way for the colour picker.
void CColorPopupDialog::OnSwatch(int index) {
    m_selected = index;
    UpdateChecks();
    if (index == CBrushToolMainDlg::kCustomMatte)
        Hide();
    m_owner.ApplyMatte(index);
}

void CColorPopupDialog::UpdateChecks() {
    for (int i = 0; i < kSwatchCount; ++i) {
        m_swatches[i].SetCheck(i == m_selected);
        m_swatches[i].Update();
    }
}

LRESULT CColorPopupDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_ACTIVATE)
        return CDialog::WindowProc(message, wParam, lParam);
    if (LOWORD(wParam) == WA_INACTIVE)
        OnDeactivated();
    return 0;
}

// A click on the matte button closes the popup by itself, and would open it again if it were closed here.
void CColorPopupDialog::OnDeactivated() const {
    POINT pointer = {};
    GetCursorPos(&pointer);
    const RECT button = m_pButton->WindowRect();
    if (IsVisible() && !PtInRect(&button, pointer))
        Hide();
}
