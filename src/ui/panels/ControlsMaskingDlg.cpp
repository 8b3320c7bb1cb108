#include "ui/panels/ControlsMaskingDlg.h"

#include "platform/ResourceIds.h"

namespace {

constexpr OptionField kFields[] = {
    {IDC_STRENGTH, EParameterId::Strength, 1, 100, 30},
    {IDC_CONTRACT, EParameterId::Contract, 0, 10, 0},
    {IDC_FEATHERING, EParameterId::Feathering, 0, 10, 1},
    {.control = IDC_BOUNDARY_SMOOTHING, .parameter = EParameterId::BoundarySmoothing, .shown = false},
};

constexpr OptionCheckBox kCheckBoxes[] = {
    {IDC_TEXTURED_BACKGROUND, EParameterId::TexturedBackground, false},
    {IDC_FILL_HOLES, EParameterId::FillHoles, true}, // although the parameter starts as false
};

} // namespace

CControlsMaskingDlg::CControlsMaskingDlg()
    : COptionsPanel({.templateId = IDD_PANEL_MAGIC_WAND,
                     .hint = IDS_HINT_MAGIC_WAND,
                     .resetPicture = IDP_RESET_MAGIC_WAND,
                     .resetPressedPicture = IDP_RESET_MAGIC_WAND_PRESSED,
                     .fields = kFields,
                     .checkBoxes = kCheckBoxes}) {}
