#include "ui/panels/ControlsCleanupDlg.h"

#include "platform/ResourceIds.h"

namespace {

constexpr OptionField kFields[] = {
    {IDC_CONTRACT, EParameterId::Contract, 0, 10, 0},
    {IDC_FEATHERING, EParameterId::Feathering, 0, 10, 1},
    {IDC_BOUNDARY_SMOOTHING, EParameterId::BoundarySmoothing, 0, 10, 0},
    {IDC_CONTRAST, EParameterId::Contrast, 0, 100, 0},
    {IDC_CLEANUP_FILL_HOLES, EParameterId::CleanupFillHoles, 0, 100, 0},
    {IDC_REMOVE_SPECKLE, EParameterId::RemoveSpeckle, 0, 100, 0},
};

} // namespace

CControlsCleanupDlg::CControlsCleanupDlg()
    : COptionsPanel({.templateId = IDD_PANEL_REFINE_MASK,
                     .hint = IDS_HINT_REFINE_MASK,
                     .resetPicture = IDP_RESET_REFINE_MASK,
                     .resetPressedPicture = IDP_RESET_REFINE_MASK_PRESSED,
                     .fields = kFields}) {}
