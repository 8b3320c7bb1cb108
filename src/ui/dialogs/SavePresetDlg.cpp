#include "ui/dialogs/SavePresetDlg.h"

#include "commands/PresetFormat.h"
#include "commands/PresetManager.h"
#include "framework/CommonDialogs.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"

CSavePresetDlg::CSavePresetDlg(HWND parent) : CDialog(IDD_SAVE_PRESET, parent) {}

void CSavePresetDlg::OnOK() {
    const std::optional<std::wstring> name = MakePresetFileName(GetItemText(IDC_PRESET_NAME));
    if (!name) {
        ShowMessageBox(LoadResourceString(IDS_PRESET_NAME_REFUSED), GetText(), MB_OK | MB_ICONWARNING, Handle());
        ReturnToName();
    } else if (CPresetManager::Instance().Exists(*name) && !MayReplace()) {
        ReturnToName();
    } else {
        m_name = *name;
        CDialog::OnOK();
    }
}

bool CSavePresetDlg::MayReplace() const {
    return ShowMessageBox(LoadResourceString(IDS_CONFIRM_OVERWRITE_PRESET), GetText(), MB_YESNO, Handle()) == IDYES;
}

void CSavePresetDlg::ReturnToName() const {
    Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_PRESET_NAME)), TRUE);
}
