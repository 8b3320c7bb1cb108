#include "ui/panels/ControlsAlphaDlg.h"

#include "platform/ResourceIds.h"

namespace {

constexpr OptionField kFields[] = {
    {IDC_BRUSH_SIZE, EParameterId::BrushSize, 6, 300, 50, EFieldRole::BrushOption},
    {IDC_BRUSH_OPACITY, EParameterId::BrushOpacity, 1, 100, 100, EFieldRole::BrushOption},
    {IDC_BRUSH_STEP, EParameterId::BrushStep, 1, 200, 5, EFieldRole::BrushOption},
    {IDC_BRUSH_HARDNESS, EParameterId::BrushHardness, 0, 100, 50, EFieldRole::BrushOption},
};

} // namespace

CControlsAlphaDlg::CControlsAlphaDlg()
    : CBrushPanel({.templateId = IDD_PANEL_ERASER,
                   .hint = IDS_HINT_ERASER,
                   .resetPicture = IDP_RESET_ERASER,
                   .resetPressedPicture = IDP_RESET_ERASER_PRESSED,
                   .fields = kFields}) {}

bool CControlsAlphaDlg::OnInitDialog() {
    CBrushPanel::OnInitDialog();
    EnableItem(IDC_PANEL_RUN, false);
    return true;
}

void CControlsAlphaDlg::EnableControls(bool enable) {
    for (const UINT id : {IDC_BRUSH_SIZE, IDC_BRUSH_SIZE_LABEL, IDC_BRUSH_STEP, IDC_BRUSH_STEP_LABEL, IDC_BRUSH_OPACITY,
                          IDC_BRUSH_OPACITY_LABEL, IDC_BRUSH_OPACITY_UNIT, IDC_BRUSH_HARDNESS, IDC_BRUSH_HARDNESS_LABEL,
                          IDC_BRUSH_HARDNESS_UNIT, IDC_PANEL_RESET})
        EnableItem(id, enable);
}
