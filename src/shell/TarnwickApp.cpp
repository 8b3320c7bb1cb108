#include "shell/TarnwickApp.h"

#include <stdexcept>

#include "framework/CommonDialogs.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "platform/ScopeExit.h"
#include "shell/HostPixels.h"
#include "ui/dialogs/BrushToolMainDlg.h"

CTarnwickApp::CTarnwickApp(const std::wstring& pluginFolder) : CPluginApp(pluginFolder, L"Veltrace Kestel", L"3.2") {}

bool CTarnwickApp::IsModeSupported(const FilterRecord& record) {
    constexpr int kRgbaPlanes = 4;
    const bool isRgb =
        record.imageMode == EImageMode::plugInModeRGBColor || record.imageMode == EImageMode::plugInModeRGB48;
    const bool lacksTransparency = record.planes < kRgbaPlanes || (isRgb && !FindHostPixelLayout(record));

    const auto tell = [this](UINT text, UINT style) {
        return WithLanguageModule([&] {
            ShowMessageBox(LoadResourceString(text), L"Veltrace", style);
            return true;
        });
    };
    if (!isRgb && !tell(IDS_UNSUPPORTED_MODE, MB_OK))
        return false;
    if (lacksTransparency)
        tell(IDS_NEEDS_TRANSPARENCY, MB_SYSTEMMODAL);
    return isRgb && !lacksTransparency;
}

bool CTarnwickApp::RunFilterDialog() {
    return WithLanguageModule([this] {
        const MainDlgServices services = MakeServices();
        CBrushToolMainDlg dialog(services);
        const int answer = dialog.DoModal();
        if (answer == CDialog::kFailed) // which the host must not take for the user's Cancel
            throw std::runtime_error("the main window cannot be made");
        return answer == IDOK;
    });
}

bool CTarnwickApp::WithLanguageModule(const std::function<bool()>& work) {
    const CScopeExit freeModule([this] { m_languages.FreeLanguageModule(); });
    return (m_languages.IsLoaded() || LoadLanguageModule()) && work();
}

MainDlgServices CTarnwickApp::MakeServices() {
    MainDlgServices services;
    services.images = &m_imageHolder;
    services.tools = {
        .genericPanel = &m_genericPanel,
        .magicWand = {&m_maskingCommand, &m_maskingPanel},
        .defringe = {&m_defringeCommand, &m_defringePanel},
        .eraser = {&m_alphaCommand, &m_alphaPanel},
        .magicFill = {&m_fisherCommand, &m_fisherPanel},
        .refineMask = {&m_cleanupCommand, &m_cleanupPanel},
        .deleteMarks = {&m_delMarkCommand, &m_delMarkPanel},
    };
    for (const LanguageModuleEntry& module : m_languages.Modules())
        services.languages.push_back({module.m_languageId, module.m_name, module.m_displayName});
    services.languageInUse = m_languages.CurrentLanguage();
    services.presetsFolder = [this] { return GetPresetsFolder(); };
    services.showHelp = [this](HWND owner) { ShowHelp(owner); };
    return services;
}
