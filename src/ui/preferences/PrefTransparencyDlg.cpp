#include "ui/preferences/PrefTransparencyDlg.h"

#include <algorithm>

#include "commands/ParameterSet.h"
#include "framework/Drawing.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"

namespace {

struct CheckerPreset {
    const wchar_t* name;
    UINT caption;
    COLORREF color1;
    COLORREF color2;
};

constexpr CheckerPreset kPresets[] = {
    {L"Light Grey", IDS_CHECKER_LIGHT_GREY, 0xFFFFFF, 0xC0C0C0},
    {L"Medium Grey", IDS_CHECKER_MEDIUM_GREY, 0xC0C0C0, 0x808080},
    {L"Dark Grey", IDS_CHECKER_DARK_GREY, 0x808080, 0x404040},
};

constexpr int kSmallestCell = 4;
constexpr int kLargestCell = 32;
constexpr int kUsualCell = 16;

} // namespace

UINT CPrefTransparencyDlg::GetTemplateId() const {
    return IDD_PAGE_TRANSPARENCY;
}

bool CPrefTransparencyDlg::OnInitDialog() {
    m_presetCombo.SubclassDlgItem(IDC_CHECKER_PRESET, *this);
    for (int position = 0; const CheckerPreset& preset : kPresets)
        m_presetCombo.InsertItem(position++, LoadResourceString(preset.caption), preset.name);
    InitControls(IDC_CHECKER_SIZE, kSmallestCell, kLargestCell, kUsualCell);
    return true;
}

void CPrefTransparencyDlg::ReadSettings(const CParameterSet& settings) {
    m_color1 = settings.GetColor(EParameterId::CheckerMatte1);
    m_color2 = settings.GetColor(EParameterId::CheckerMatte2);
    m_field.SetValue(settings.GetInt(EParameterId::CheckerSize), /*force=*/true, /*notify=*/false);
    SelectMatchingPreset();
}

int CPrefTransparencyDlg::ApplyChanges() {
    m_pSettings->SetColor(EParameterId::CheckerMatte1, m_color1);
    m_pSettings->SetColor(EParameterId::CheckerMatte2, m_color2);
    m_pSettings->SetInt(EParameterId::CheckerSize, m_field.GetInt());
    return m_pSettings->SaveToRegistry();
}

bool CPrefTransparencyDlg::OnCommand(UINT id, UINT code) {
    if (id == IDC_CHECKER_PRESET && code == CBN_SELCHANGE) {
        OnPresetChosen();
    } else if ((id == IDC_CHECKER_COLOR1 || id == IDC_CHECKER_COLOR2) && code == STN_CLICKED) {
        ChooseWellColor(id == IDC_CHECKER_COLOR1 ? m_color1 : m_color2);
        SelectMatchingPreset();
    } else {
        return CPreviewPage::OnCommand(id, code);
    }
    return true;
}

void CPrefTransparencyDlg::OnPresetChosen() {
    const int index = m_presetCombo.GetCurSel();
    if (index < 0 || index >= std::ssize(kPresets))
        return;
    m_color1 = kPresets[index].color1;
    m_color2 = kPresets[index].color2;
    Invalidate(false);
}

void CPrefTransparencyDlg::SelectMatchingPreset() const {
    const auto* match = std::ranges::find_if(kPresets, [this](const CheckerPreset& preset) {
        return preset.color1 == m_color1 && preset.color2 == m_color2;
    });
    m_presetCombo.SetCurSel(match == std::end(kPresets) ? -1 : static_cast<int>(match - kPresets));
}

void CPrefTransparencyDlg::DrawWells(HDC dc) const {
    DrawWell(dc, IDC_CHECKER_COLOR1, m_color1);
    DrawWell(dc, IDC_CHECKER_COLOR2, m_color2);
}

void CPrefTransparencyDlg::DrawPreview(HDC dc, const RECT& rect) {
    // A template that lacks the field leaves its value at 0.
    const LONG side = std::max(m_field.GetInt(), kSmallestCell);
    for (LONG row = 0, top = rect.top; top < rect.bottom; ++row, top += side) {
        for (LONG column = 0, left = rect.left; left < rect.right; ++column, left += side) {
            const RECT cell = {left, top, std::min(left + side, rect.right), std::min(top + side, rect.bottom)};
            FillSolidRect(dc, cell, (row + column) % 2 == 0 ? m_color1 : m_color2);
        }
    }
}
