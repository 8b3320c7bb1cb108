// The main dialog's preset controls: a list of saved options, with a save and a delete button.
#include "commands/GenericCommand.h"
#include "commands/PresetManager.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "ui/dialogs/PluginMainDlg.h"
#include "ui/dialogs/SavePresetDlg.h"
#include "ui/panels/PluginChildDlg.h"

void CPluginMainDlg::InitPresetControls() {
    if (!m_showPresets) {
        for (const UINT id : {IDC_PRESET_LABEL, IDC_PRESET_COMBO, IDC_PRESET_SAVE, IDC_PRESET_DELETE})
            DestroyItem(id);
        return;
    }
    AddSmallButton(IDC_PRESET_SAVE, IDP_PRESET_SAVE);
    AddSmallButton(IDC_PRESET_DELETE, IDP_PRESET_DELETE);
    m_presetCombo.SubclassDlgItem(IDC_PRESET_COMBO, *this);
    // Their tips are the strings with their ids, which the dialog gives; the two buttons show none of their own.
    EnableToolTips({IDC_PRESET_COMBO, IDC_PRESET_SAVE, IDC_PRESET_DELETE});
    CPresetManager::Instance().SetFolder(m_services.presetsFolder ? m_services.presetsFolder() : std::wstring());
    FillPresetCombo();
}

void CPluginMainDlg::FillPresetCombo() {
    const PresetList list = CPresetManager::Instance().ListPresets();
    m_presetCombo.ResetContent();
    for (const std::wstring& entry : list.entries)
        m_presetCombo.AddString(entry);
    m_presetCombo.SetCurSel(list.selected);
}

void CPluginMainDlg::OnPresetSave() {
    if (!m_showPresets || !m_pCommand)
        return;
    const auto askFileName = [this] {
        CSavePresetDlg dialog(Handle());
        return dialog.DoModal() == IDOK ? std::optional(dialog.FileName()) : std::nullopt;
    };
    if (CPresetManager::Instance().SaveAs(m_pCommand->Parameters(), askFileName) == EPresetResult::Failed)
        ShowMessage(LoadResourceString(IDS_PRESET_SAVE_FAILED));
    FillPresetCombo();
}

void CPluginMainDlg::OnPresetDelete() {
    if (!m_showPresets)
        return;
    if (CPresetManager::Instance().DeleteCurrent(CPresetManager::ShellDeleter(Handle(), false)) ==
        EPresetResult::Failed)
        ShowMessage(L"Can't delete preset");
    FillPresetCombo();
}

void CPluginMainDlg::OnPresetChosen() {
    const int index = m_presetCombo.GetCurSel();
    if (!m_showPresets || index < 0 || !m_pCommand)
        return;
    StopRun(); // loading resets the pointers that a worker reads, too

    CPresetManager& presets = CPresetManager::Instance();
    std::wstring name;
    std::wstring path;
    if (index == 0) {
        m_pCommand->Parameters().ResetToDefaults(true); // and no preset is current
    } else {
        name = m_presetCombo.GetString(index);
        path = presets.PathOfEntry(name);
        if (CPresetManager::Load(path, m_pCommand->Parameters()) != EPresetResult::Done) {
            ShowMessage(LoadResourceString(IDS_PRESET_LOAD_FAILED));
            FillPresetCombo();
            return;
        }
    }
    presets.SetName(std::move(name));
    presets.SetPath(std::move(path));

    // Through the panel, which lends the marks again and chooses the input.
    if (m_pPanel) {
        m_pPanel->LoadFromParameters();
        m_pPanel->StartCommand();
    } else {
        RunCommand(EStart::Now);
    }
}
