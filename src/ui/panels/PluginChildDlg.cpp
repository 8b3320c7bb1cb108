#include "ui/panels/PluginChildDlg.h"

#include "framework/Resources.h"
#include "ui/dialogs/PluginMainDlg.h"

void CPluginChildDlg::StartCommand() {
    m_pOwner->RunCommand(CProcessDlg::EStart::Now);
}

std::wstring CPluginChildDlg::LoadResString(UINT id) const {
    return LoadResourceString(id);
}

int CPluginChildDlg::LoadResStringW(std::span<wchar_t> buffer, UINT id) const {
    return buffer.empty() ? 0 : LoadStringW(GetResourceModule(), id, buffer.data(), static_cast<int>(buffer.size()));
}

void CPluginChildDlg::OnDestroy() {
    m_busy = false;
    CDialog::OnDestroy();
}
