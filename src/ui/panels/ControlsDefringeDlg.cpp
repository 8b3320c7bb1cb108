#include "ui/panels/ControlsDefringeDlg.h"

#include "platform/ResourceIds.h"

namespace {

constexpr OptionField kFields[] = {
    {IDC_BRUSH_SIZE, EParameterId::BrushSize, 6, 300, 50, EFieldRole::BrushOption},
    // The others are stored, but have no effect on the picture.
    {IDC_BRUSH_OPACITY, EParameterId::BrushOpacity, 1, 100, 100, EFieldRole::BrushOption, false},
    {IDC_BRUSH_STEP, EParameterId::BrushStep, 1, 200, 1, EFieldRole::BrushOption, false},
    {IDC_BRUSH_HARDNESS, EParameterId::BrushHardness, 0, 100, 100, EFieldRole::BrushOption, false},
    {IDC_CONTRACT, EParameterId::Contract, 0, 10, 0, EFieldRole::StoredOption, false},
    {IDC_FEATHERING, EParameterId::Feathering, 0, 10, 1, EFieldRole::StoredOption, false},
    {IDC_BOUNDARY_SMOOTHING, EParameterId::BoundarySmoothing, 0, 10, 0, EFieldRole::StoredOption, false},
};

constexpr OptionCheckBox kCheckBoxes[] = {
    {IDC_FILL_HOLES, EParameterId::FillHoles, true},
};

} // namespace

CControlsDefringeDlg::CControlsDefringeDlg()
    : CBrushPanel({.templateId = IDD_PANEL_DEFRINGE,
                   .hint = IDS_HINT_DEFRINGE,
                   .resetPicture = IDP_RESET_DEFRINGE,
                   .resetPressedPicture = IDP_RESET_DEFRINGE_PRESSED,
                   .fields = kFields,
                   .checkBoxes = kCheckBoxes}) {}

void CControlsDefringeDlg::LoadFromParameters() {
    CBrushPanel::LoadFromParameters();
    ShowHint(IDS_HINT_DEFRINGE_LOADED);
}

void CControlsDefringeDlg::EnableControls(bool enable) {
    EnableItem(IDC_BRUSH_SIZE, enable);
    EnableItem(IDC_BRUSH_SIZE_LABEL, enable);
}
