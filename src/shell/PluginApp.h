// The application object of a filter plug-in: it answers the host's selectors. The whole layer is asked for
// at once, and all the work happens within one Continue.
#pragma once

#include <string>

#include "framework/Application.h"
#include "platform/FilterRecord.h"
#include "shell/ImageHolder.h"
#include "shell/LanguageModules.h"

class CPluginApp : public CApplication {
public:
    // Key and version name the product's registry key and its application-data folder.
    CPluginApp(const std::wstring& pluginFolder, std::wstring productKey, std::wstring version);

    bool InitInstance() override;
    int ExitInstance() override;

    // An unknown selector leaves the result as the host set it; any exception becomes ioErr.
    void DispatchSelector(int16_t selector, FilterRecord* record, int16_t* result) noexcept;

    // Ends in a backslash, and is created when missing. Empty when the user has no application-data folder.
    std::wstring GetPresetsFolder() const;
    void ShowHelp(HWND owner) const;

protected:
    virtual EFilterResult OnFilterAbout();
    virtual EFilterResult OnFilterParameters(FilterRecord& record) { return RequestWholeImage(record); }
    virtual EFilterResult OnFilterPrepare(FilterRecord& /*record*/) { return EFilterResult::noErr; }
    virtual EFilterResult OnFilterStart(FilterRecord& record) { return RequestWholeImage(record); }
    virtual EFilterResult OnFilterContinue(FilterRecord& record);
    virtual EFilterResult OnFilterFinish(FilterRecord& /*record*/) { return EFilterResult::noErr; }

    virtual bool IsModeSupported(const FilterRecord& record);
    virtual bool HasImage() const { return m_imageHolder.HasImage(); }
    // True when the working image shall go back to the host.
    virtual bool RunFilterDialog() { return true; }
    // Tells the user when no module can be loaded.
    virtual bool LoadLanguageModule();

    CImageHolder m_imageHolder;
    std::wstring m_productKey;
    std::wstring m_version;
    CLanguageModules m_languages;

private:
    static EFilterResult RequestWholeImage(FilterRecord& record);
    EFilterResult Answer(EFilterSelector selector, FilterRecord* record);
};
