#include "ui/panels/ControlsFisherDlg.h"

#include "platform/ResourceIds.h"

namespace {

constexpr OptionField kFields[] = {
    {IDC_SHARPNESS, EParameterId::Sharpness, 0, 100, 5},
    {.control = IDC_OBJECT_BACKGROUND_PREFERENCE,
     .parameter = EParameterId::ObjectBackgroundPreference,
     .role = EFieldRole::StoredOption,
     .shown = false},
};

constexpr OptionCheckBox kCheckBoxes[] = {
    {IDC_COMPLICATED_COLOR, EParameterId::ComplicatedColor, false},
    {IDC_LAST_RUN, EParameterId::LastRun, false},
};

} // namespace

CControlsFisherDlg::CControlsFisherDlg()
    : COptionsPanel({.templateId = IDD_PANEL_MAGIC_FILL,
                     .hint = IDS_HINT_MAGIC_FILL,
                     .resetPicture = IDP_RESET_MAGIC_FILL,
                     .resetPressedPicture = IDP_RESET_MAGIC_FILL_PRESSED,
                     .fields = kFields,
                     .checkBoxes = kCheckBoxes}) {}
