#include "ui/preferences/PrefSelectionDlg.h"

#include "commands/ParameterSet.h"
#include "framework/Drawing.h"
#include "platform/ResourceIds.h"

namespace {

constexpr int kFullPercent = 100;
constexpr int kFullAlpha = 255;
constexpr int kAlphaShift = 24;
constexpr uint32_t kColorBits = 0xFFFFFF;

// Plays the photograph in the preview.
constexpr int kPreviewGrey = 0xC8;

COLORREF TintedGrey(COLORREF tint, int percent) {
    const auto mix = [percent](int level) {
        return (level * percent + kPreviewGrey * (kFullPercent - percent)) / kFullPercent;
    };
    return RGB(mix(GetRValue(tint)), mix(GetGValue(tint)), mix(GetBValue(tint)));
}

} // namespace

UINT CPrefSelectionDlg::GetTemplateId() const {
    return IDD_PAGE_SELECTION;
}

bool CPrefSelectionDlg::OnInitDialog() {
    InitControls(IDC_SELECTION_OPACITY, 0, kFullPercent, 0);
    return true;
}

// MulDiv rounds halves up, here and on the way back.
void CPrefSelectionDlg::ReadSettings(const CParameterSet& settings) {
    const uint32_t matte = settings.GetColor(EParameterId::SelectionMatte);
    m_matteColor = matte & kColorBits;
    m_field.SetValue(MulDiv(static_cast<int>(matte >> kAlphaShift), kFullPercent, kFullAlpha), /*force=*/true,
                     /*notify=*/false);
}

int CPrefSelectionDlg::ApplyChanges() {
    const auto alpha = static_cast<uint32_t>(MulDiv(m_field.GetInt(), kFullAlpha, kFullPercent));
    m_pSettings->SetColor(EParameterId::SelectionMatte, alpha << kAlphaShift | m_matteColor);
    return m_pSettings->SaveToRegistry();
}

bool CPrefSelectionDlg::OnCommand(UINT id, UINT code) {
    if (id != IDC_SELECTION_COLOR || code != STN_CLICKED)
        return CPreviewPage::OnCommand(id, code);
    ChooseWellColor(m_matteColor);
    return true;
}

void CPrefSelectionDlg::DrawWells(HDC dc) const {
    DrawWell(dc, IDC_SELECTION_COLOR, m_matteColor);
}

void CPrefSelectionDlg::DrawPreview(HDC dc, const RECT& rect) {
    FillSolidRect(dc, rect, RGB(kPreviewGrey, kPreviewGrey, kPreviewGrey));
    RECT inner = rect;
    InflateRect(&inner, -(rect.right - rect.left) / 4, -(rect.bottom - rect.top) / 4);
    FillSolidRect(dc, inner, TintedGrey(m_matteColor, m_field.GetInt()));
    Draw3dRect(dc, inner, RGB(255, 255, 255), RGB(255, 255, 255));
}
