#include "ui/dialogs/ColorPopupDialog.h"

#include <algorithm>

#include "platform/ResourceIds.h"
#include "ui/dialogs/BrushToolMainDlg.h"

namespace {

// In the order of the mattes.
constexpr PictureButtonSetup kSwatches[] = {
    {.control = IDC_SWATCH_CYAN, .picture = IDP_SWATCH_CYAN, .tooltip = IDS_TIP_SWATCH_CYAN},
    {.control = IDC_SWATCH_GRAY, .picture = IDP_SWATCH_GRAY, .tooltip = IDS_TIP_SWATCH_GRAY},
    {.control = IDC_SWATCH_BLACK, .picture = IDP_SWATCH_BLACK, .tooltip = IDS_TIP_SWATCH_BLACK},
    {.control = IDC_SWATCH_WHITE, .picture = IDP_SWATCH_WHITE, .tooltip = IDS_TIP_SWATCH_WHITE},
    {.control = IDC_SWATCH_RED, .picture = IDP_SWATCH_RED, .tooltip = IDS_TIP_SWATCH_RED},
    {.control = IDC_SWATCH_GREEN, .picture = IDP_SWATCH_GREEN, .tooltip = IDS_TIP_SWATCH_GREEN},
    {.control = IDC_SWATCH_BLUE, .picture = IDP_SWATCH_BLUE, .tooltip = IDS_TIP_SWATCH_BLUE},
    {.control = IDC_SWATCH_CUSTOM, .picture = IDP_SWATCH_CUSTOM, .tooltip = IDS_TIP_SWATCH_CUSTOM},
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
