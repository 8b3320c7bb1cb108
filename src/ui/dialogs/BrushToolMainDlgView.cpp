// The product's main window: the view modes and the mattes.
#include "platform/ResourceIds.h"
#include "ui/controls/TCButton.h"
#include "ui/dialogs/BrushToolMainDlg.h"
#include "ui/panels/PluginChildDlg.h"
#include "ui/picker/ColorPickerDlg.h"

namespace {

// In the order of EViewMode.
constexpr const wchar_t* kViewModeNames[] = {L"Original", L"Result", L"Mask"};

constexpr UINT kViewButtons[] = {IDC_VIEW_ORIGINAL, IDC_VIEW_RESULT, IDC_VIEW_MASK, IDC_VIEW_MATTE};

struct Matte {
    const wchar_t* name;
    uint32_t color; // 0x00BBGGRR
};

constexpr Matte kFixedMattes[CBrushToolMainDlg::kCustomMatte] = {
    {L"Cyan Matte", 0x8CA05A}, {L"Gray Matte", 0xC0C0C0},  {L"Black Matte", 0x000000}, {L"White Matte", 0xFFFFFF},
    {L"Red Matte", 0x0000FF},  {L"Green Matte", 0x00FF00}, {L"Blue Matte", 0xFF0000},
};

// The matte list has this entry before the mattes.
constexpr int kNoMatteEntry = 0;

} // namespace

void CBrushToolMainDlg::InitViewControls() {
    m_viewList.SubclassDlgItem(IDC_VIEW_LIST, *this);
    for (const wchar_t* name : kViewModeNames)
        m_viewList.AddString(name);
    m_viewList.SetCurSel(0);

    m_matteList.SubclassDlgItem(IDC_MATTE_LIST, *this);
    m_matteList.AddString(L"None");
    for (const Matte& matte : kFixedMattes)
        m_matteList.AddString(matte.name);
    m_matteList.AddString(L"Custom color");
    m_matteList.SetCurSel(kNoMatteEntry);

    m_colorPopup.Create(*FindPictureButton(IDC_VIEW_MATTE));
    OnViewResult();
}

// ---- View modes

void CBrushToolMainDlg::OnViewOriginal() {
    OnViewModeButton(EViewMode::Original, IDC_VIEW_ORIGINAL);
}

void CBrushToolMainDlg::OnViewResult() {
    ShowCheckerboard();
    OnViewModeButton(EViewMode::Result, IDC_VIEW_RESULT);
}

void CBrushToolMainDlg::OnViewMask() {
    OnViewModeButton(EViewMode::Mask, IDC_VIEW_MASK);
}

void CBrushToolMainDlg::OnViewModeButton(EViewMode mode, UINT button) {
    SetViewMode(mode);
    PressViewButton(button);
    m_colorPopup.Hide();
}

void CBrushToolMainDlg::OnViewListChange() {
    const int entry = m_viewList.GetCurSel();
    if (entry >= 0 && entry < std::ssize(kViewModeNames))
        SetViewMode(static_cast<EViewMode>(entry));
}

void CBrushToolMainDlg::SetViewMode(EViewMode mode) {
    m_viewMode = mode;
    if (!View())
        return;
    View()->m_viewMode = mode;
    Panel()->OnViewModeChanged(mode);
    View()->Invalidate();
}

void CBrushToolMainDlg::PressViewButton(UINT pressed) {
    for (const UINT id : kViewButtons) {
        CTCButton& button = *FindPictureButton(id);
        button.m_toggle = true;
        button.SetCheck(id == pressed);
        button.Update();
    }
}

void CBrushToolMainDlg::EnableControls(bool enable, std::optional<EViewMode> show) {
    for (const UINT id : {IDC_VIEW_LIST, IDC_VIEW_LIST_LABEL, IDC_MATTE_LIST, IDC_MATTE_LIST_LABEL, IDC_VIEW_ORIGINAL,
                          IDC_VIEW_RESULT, IDC_VIEW_MASK})
        EnableItem(id, enable);

    if (show && show != m_viewMode && (show == EViewMode::Original || m_viewMode == EViewMode::Original)) {
        switch (*show) {
            case EViewMode::Original: OnViewOriginal(); break;
            case EViewMode::Result: OnViewResult(); break;
            case EViewMode::Mask: OnViewMask(); break;
        }
    }
    CPhotoToolMainDlg::EnableControls(enable, std::nullopt);
}

// ---- Mattes

void CBrushToolMainDlg::OnMatteButton() {
    SetViewMode(EViewMode::Result);
    PressViewButton(IDC_VIEW_MATTE);
    if (m_colorPopup.Selected() == kCustomMatte)
        ShowCustomMatte();
    else
        ApplyMatte(m_colorPopup.Selected());

    // Shown means visible: once a view button has hidden the popup, no resize brings it back and the next
    // click in the corner opens it again.
    if (m_colorPopup.IsVisible())
        m_colorPopup.Hide();
    else if (FindPictureButton(IDC_VIEW_MATTE)->m_cornerClicked)
        m_colorPopup.DropDown();
}

void CBrushToolMainDlg::OnMatteListChange() {
    const int entry = m_matteList.GetCurSel();
    if (entry == kNoMatteEntry)
        ShowCheckerboard();
    else if (entry - 1 == kCustomMatte)
        PickCustomMatte();
    else
        ApplyMatte(entry - 1);
}

void CBrushToolMainDlg::ApplyMatte(int index) {
    if (index == kCustomMatte) {
        ShowCustomMatte();
        PickCustomMatte();
    } else if (index >= 0 && index < kCustomMatte) {
        ShowMatte(kFixedMattes[index].color);
    } else {
        ShowCheckerColors(kStandardChecker1, kStandardChecker2);
    }
}

void CBrushToolMainDlg::PickCustomMatte() {
    if (m_pickerOpen)
        return;
    CColorPickerDlg picker(Handle());
    picker.SetColor(Settings().GetColor(EParameterId::CustomMatteColor));
    picker.m_pOwner = this;

    m_pickerOpen = true;
    const int answer = picker.DoModal();
    m_pickerOpen = false;
    if (answer != IDOK)
        return;
    Settings().SetColor(EParameterId::CustomMatteColor, picker.GetColor());
    ShowCustomMatte();
}

void CBrushToolMainDlg::ShowCustomMatte() {
    ShowMatte(Settings().GetColor(EParameterId::CustomMatteColor));
}

void CBrushToolMainDlg::OnPreferencesChanged() {
    m_matteList.SetCurSel(kNoMatteEntry);
}

void CBrushToolMainDlg::ShowCheckerboard() {
    ShowCheckerColors(Settings().GetColor(EParameterId::CheckerMatte1),
                      Settings().GetColor(EParameterId::CheckerMatte2));
}

void CBrushToolMainDlg::ShowCheckerColors(uint32_t first, uint32_t second) {
    if (!View())
        return;
    View()->m_checkerColor1 = first;
    View()->m_checkerColor2 = second;
    View()->Invalidate();
}
