#include "ui/panels/OptionsPanel.h"

#include "commands/ParameterSet.h"
#include "platform/ResourceIds.h"
#include "ui/dialogs/PluginMainDlg.h"

COptionsPanel::COptionsPanel(const PanelDescription& description)
    : m_description(description), m_fields(description.fields.size()) {
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].option = description.fields[i];
}

COptionsPanel::~COptionsPanel() {
    Destroy();
}

bool COptionsPanel::OnInitDialog() {
    CControlsDlg::OnInitDialog();
    // Starting at the minimum reports no change, so opening the panel does not count as an edit.
    for (auto& [option, edit] : m_fields) {
        if (option.shown)
            edit.Create(option.control, this, option.minimum, option.maximum, option.minimum);
    }
    InitButtons();
    LoadFromParameters();
    ShowToolHint();
    EnableControls(true);
    return true;
}

void COptionsPanel::InitButtons() {
    m_resetButton.Attach(*this, {.control = IDC_PANEL_RESET,
                                 .picture = m_description.resetPicture,
                                 .pressedPicture = m_description.resetPressedPicture,
                                 .tooltip = IDS_TIP_RESET,
                                 .style = EPictureButtonStyle::StylePictureOnly,
                                 .caption = IDS_CAPTION_RESET,
                                 .smallCaption = true});
    // Apply stands beside it, and should not look the lesser of the two.
    m_runButton.Attach(*this, {.control = IDC_PANEL_RUN,
                               .picture = m_description.resetPicture,
                               .pressedPicture = m_description.resetPressedPicture,
                               .tooltip = IDC_PANEL_RUN,
                               .style = EPictureButtonStyle::StylePictureOnly,
                               .smallCaption = true,
                               .captionFromText = true});
}

void COptionsPanel::LoadFromParameters() {
    for (auto& [option, edit] : m_fields)
        edit.SetValue(Parameters().GetInt(option.parameter), /*force=*/true, /*notify=*/false);
    for (const OptionCheckBox& box : m_description.checkBoxes)
        CheckItem(box.control, Parameters().GetBool(box.parameter));
}

bool COptionsPanel::StoreToParameters() {
    bool changed = false;
    for (auto& [option, edit] : m_fields) {
        if (option.role == EFieldRole::RunOption)
            changed |= Store(option, edit.GetInt());
    }
    return changed;
}

bool COptionsPanel::OnCommand(UINT id, UINT code) {
    for (Field& field : m_fields) {
        if (id == field.option.control) {
            OnFieldNotification(field, code);
            return true;
        }
    }
    for (const OptionCheckBox& box : m_description.checkBoxes) {
        if (id == box.control && code == BN_CLICKED) {
            OnCheckBox(box);
            return true;
        }
    }
    if (id == IDC_PANEL_RESET && code == BN_CLICKED) {
        OnReset();
        return true;
    }
    return CControlsDlg::OnCommand(id, code);
}

void COptionsPanel::OnFieldNotification(Field& field, UINT code) {
    if (field.option.role == EFieldRole::BrushOption) {
        // A field also reports when it loses the focus, and by then the command may be another tool's.
        if (code == EN_CHANGE && m_pOwner->Panel() == this)
            Store(field.option, field.edit.GetInt());
    } else if (code == EN_CHANGE) {
        m_pOwner->BeginParameterEdit();
    } else if (code == EN_UPDATE) {
        m_pOwner->EndParameterEdit();
    }
}

void COptionsPanel::OnCheckBox(const OptionCheckBox& box) {
    if (Store(box, IsItemChecked(box.control)))
        StartCommand();
}

void COptionsPanel::OnReset() {
    bool needsRun = false;
    for (auto& [option, edit] : m_fields) {
        edit.SetValue(option.resetValue, /*force=*/false, /*notify=*/true);
        needsRun |= Store(option, option.resetValue) && option.role != EFieldRole::BrushOption;
    }
    for (const OptionCheckBox& box : m_description.checkBoxes) {
        CheckItem(box.control, box.resetValue);
        needsRun |= Store(box, box.resetValue);
    }
    if (needsRun)
        StartCommand();
}

bool COptionsPanel::Store(const OptionField& option, int value) {
    if (Parameters().GetInt(option.parameter) == value)
        return false;
    Parameters().SetInt(option.parameter, value);
    if (option.role == EFieldRole::BrushOption)
        OnBrushOptionChanged(option.parameter);
    return true;
}

bool COptionsPanel::Store(const OptionCheckBox& box, bool checked) const {
    if (Parameters().GetBool(box.parameter) == checked)
        return false;
    Parameters().SetBool(box.parameter, checked);
    return true;
}
