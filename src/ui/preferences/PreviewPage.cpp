#include "ui/preferences/PreviewPage.h"

#include "commands/ParameterSet.h"
#include "framework/CommonDialogs.h"
#include "framework/Drawing.h"
#include "platform/ResourceIds.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

} // namespace

void CPreviewPage::InitControls(UINT fieldId, int minimum, int maximum, int value) {
    m_field.Create(fieldId, this, minimum, maximum, value);
    m_resetButton.Attach(*this, {.control = IDC_PAGE_RESET, .picture = IDP_PAGE_RESET, .tooltip = IDS_TIP_RESET});
    if (m_pSettings)
        ReadSettings(*m_pSettings);
}

bool CPreviewPage::OnCommand(UINT id, UINT code) {
    if (id == m_field.Id() && code == EN_CHANGE)
        Invalidate(ItemRect(IDC_PAGE_PREVIEW), false);
    else if (id == IDC_PAGE_RESET && code == BN_CLICKED)
        ResetPage();
    else
        return CPreferencesChildDlg::OnCommand(id, code);
    return true;
}

void CPreviewPage::ResetPage() {
    if (!m_pSettings)
        return;
    CParameterSet defaults = m_pSettings->Clone();
    defaults.ResetToDefaults(/*flaggedOnly=*/false);
    ReadSettings(defaults);
    Invalidate(false);
}

void CPreviewPage::ChooseWellColor(COLORREF& color) const {
    color = ChooseSystemColor(kBlack, Handle()).value_or(color);
    Invalidate(false);
}

void CPreviewPage::OnPaint() {
    const CPaintDC dc(Handle());
    DrawWells(dc);
    const RECT preview = ItemRect(IDC_PAGE_PREVIEW);
    DrawPreview(dc, preview);
    Draw3dRect(dc, preview, kBlack, kBlack);
}

void CPreviewPage::DrawWell(HDC dc, UINT wellId, COLORREF color) const {
    RECT inside = ItemRect(wellId);
    InflateRect(&inside, -1, -1);
    FillSolidRect(dc, inside, color);
}
