#include "shell/PluginApp.h"

#include <commctrl.h>
#include <shellapi.h>

#include "core/SharedTables.h"
#include "framework/CommonDialogs.h"
#include "platform/ScopeExit.h"
#include "shell/AboutDlg.h"
#include "shell/Folders.h"
#include "shell/VersionBlock.h"

using enum EFilterResult;
using enum EFilterSelector;

namespace {

constexpr const wchar_t* kCompany = L"Nelvoro";

} // namespace

CPluginApp::CPluginApp(const std::wstring& pluginFolder, std::wstring productKey, std::wstring version)
    : m_productKey(std::move(productKey)),
      m_version(std::move(version)),
      m_languages(pluginFolder, std::wstring(L"Software\\") + kCompany + L'\\' + m_productKey + L'\\' + m_version) {}

bool CPluginApp::InitInstance() {
    StartImagingCore();
    InitCommonControls();
    return CApplication::InitInstance();
}

int CPluginApp::ExitInstance() {
    StopImagingCore();
    return CApplication::ExitInstance();
}

void CPluginApp::DispatchSelector(int16_t selector, FilterRecord* record, int16_t* result) noexcept {
    const auto known = static_cast<EFilterSelector>(selector);
    if (known < filterSelectorAbout || known > filterSelectorFinish)
        return;
    EFilterResult answer;
    try {
        const CHostWindowScope host;
        answer = Answer(known, record);
    } catch (...) {
        answer = ioErr;
    }
    *result = static_cast<int16_t>(answer);
}

EFilterResult CPluginApp::Answer(EFilterSelector selector, FilterRecord* record) {
    switch (selector) {
        case filterSelectorAbout: return OnFilterAbout();
        case filterSelectorParameters: return OnFilterParameters(*record);
        case filterSelectorPrepare: return OnFilterPrepare(*record);
        case filterSelectorStart: return OnFilterStart(*record);
        case filterSelectorContinue: return OnFilterContinue(*record);
        case filterSelectorFinish: return OnFilterFinish(*record);
    }
    return ioErr;
}

EFilterResult CPluginApp::RequestWholeImage(FilterRecord& record) {
    record.inRect = record.outRect = record.maskRect = {0, 0, record.imageSize.v, record.imageSize.h};
    record.inLoPlane = record.outLoPlane = 0;
    record.inHiPlane = record.outHiPlane = static_cast<int16_t>(record.planes - 1);
    record.autoMask = false; // the tools honour the selection themselves
    return noErr;
}

EFilterResult CPluginApp::OnFilterContinue(FilterRecord& record) {
    if (!IsModeSupported(record))
        return userCanceledErr;

    // The memory goes back to the host however the invocation ends.
    const CScopeExit freeImages([this] { m_imageHolder.Clear(); });
    m_imageHolder.SetFilterRecord(&record);
    if (!m_imageHolder.ReadFromHost())
        return ioErr;
    if (!HasImage() || !RunFilterDialog())
        return userCanceledErr;
    if (!m_imageHolder.WriteToHost())
        return ioErr;

    record.inRect = record.outRect = record.maskRect = {}; // ends the host's loop
    record.autoMask = false;
    return noErr;
}

bool CPluginApp::IsModeSupported(const FilterRecord& record) {
    return record.imageMode == EImageMode::plugInModeRGBColor || record.imageMode == EImageMode::plugInModeGrayScale;
}

EFilterResult CPluginApp::OnFilterAbout() {
    if (!LoadLanguageModule())
        return ioErr;
    CAboutDlg dialog;
    dialog.TakeTextsFrom(CVersionBlock(m_languages.GetLanguagesFolder() + m_languages.CurrentModuleName()));
    dialog.DoModal();
    return noErr;
}

bool CPluginApp::LoadLanguageModule() {
    if (m_languages.LoadLanguageModule())
        return true;
    ShowMessageBox(L"Can'n load resource DLL from 'Languages' folder.\n Please reinstall program.");
    return false;
}

std::wstring CPluginApp::GetPresetsFolder() const {
    return MakeApplicationDataFolder({kCompany, m_productKey, m_version, L"Presets"});
}

void CPluginApp::ShowHelp(HWND owner) const {
    ShellExecuteW(owner, L"open", (L'"' + m_languages.GetHelpPath() + L'"').c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
