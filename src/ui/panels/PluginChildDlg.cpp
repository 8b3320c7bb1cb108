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
    if (buffer.empty())
        return 0;
    const size_t length = LoadResourceString(id).copy(buffer.data(), buffer.size() - 1);
    buffer[length] = L'\0';
    return static_cast<int>(length);
}

void CPluginChildDlg::OnDestroy() {
    m_busy = false;
    CDialog::OnDestroy();
}
