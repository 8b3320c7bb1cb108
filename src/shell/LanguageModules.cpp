#include "shell/LanguageModules.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "framework/Resources.h"
#include "shell/VersionBlock.h"

namespace {

constexpr bool kIs64Bit = sizeof(void*) == 8;
constexpr const wchar_t* kLanguagesFolder = kIs64Bit ? L"Languages_x64\\" : L"Languages\\";
constexpr const wchar_t* kDefaultModuleName = kIs64Bit ? L"VT_EN_x64.dll" : L"VT_EN.dll";
// A module's name ends like this, with its own two letters.
constexpr std::wstring_view kModuleNameEnd = kIs64Bit ? L"EN_x64.dll" : L"EN.dll";

constexpr const wchar_t* kLanguageValue = L"Language";
constexpr size_t kMostModules = 170;

} // namespace

CLanguageModules::CLanguageModules(std::wstring pluginFolder, std::wstring settingsKey)
    : m_pluginFolder(std::move(pluginFolder)),
      m_settingsKey(std::move(settingsKey)),
      m_currentModuleName(kDefaultModuleName) {}

std::wstring CLanguageModules::GetLanguagesFolder() const {
    std::wstring folder = m_pluginFolder + kLanguagesFolder;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

int CLanguageModules::ScanLanguageModules() {
    m_languageModules.clear();
    const std::wstring folder = GetLanguagesFolder();
    WIN32_FIND_DATAW file;
    const UniqueFind search(FindFirstFileW((folder + L"*.dll").c_str(), &file));
    if (!search)
        return 0;
    do {
        const CVersionBlock version(folder + file.cFileName);
        if (!version.Exists())
            return 0;
        if (const auto translations = version.Translations(); !translations.empty()) {
            const LANGID id = translations.front().language;
            m_languageModules.push_back({id, m_languageNames.LookupLanguageName(id), file.cFileName, {}});
        }
    } while (m_languageModules.size() < kMostModules && FindNextFileW(search.Get(), &file));
    return static_cast<int>(m_languageModules.size());
}

bool CLanguageModules::LoadLanguageModule() {
    ScanLanguageModules();
    const DWORD stored = ReadStoredLanguage();
    const auto chosen = std::find_if(m_languageModules.rbegin(), m_languageModules.rend(),
                                     [&](const LanguageModuleEntry& module) { return module.m_languageId == stored; });
    if (!(chosen != m_languageModules.rend() && Load(chosen->m_fileName)) && !Load(kDefaultModuleName))
        return false;

    m_languageNames.LoadLocalizedLanguageNames();
    for (LanguageModuleEntry& module : m_languageModules)
        module.m_displayName = m_languageNames.FindLocalizedLanguageName(module.m_languageId);
    return true;
}

bool CLanguageModules::Load(const std::wstring& fileName) {
    UniqueModule module(LoadLibraryExW((GetLanguagesFolder() + fileName).c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module)
        return false;
    m_currentModuleName = fileName;
    SetResourceModule(module.Get());
    m_hLanguageModule = std::move(module);
    return true;
}

void CLanguageModules::FreeLanguageModule() {
    if (IsLoaded())
        SetResourceModule(nullptr);
    m_hLanguageModule.Reset();
}

// 0 when there is none. A language stored as text is stored again as a number.
DWORD CLanguageModules::ReadStoredLanguage() const {
    UniqueKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, m_settingsKey.c_str(), 0, KEY_READ | KEY_SET_VALUE, key.Put()) !=
        ERROR_SUCCESS)
        return 0;
    wchar_t value[65] = {}; // the last one ends a text that lacks its terminator
    DWORD size = sizeof value - sizeof(wchar_t);
    DWORD type = REG_NONE;
    if (RegQueryValueExW(key.Get(), kLanguageValue, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
        ERROR_SUCCESS)
        return 0;

    DWORD language = 0;
    if (type == REG_DWORD && size == sizeof language) {
        std::memcpy(&language, value, sizeof language);
    } else if (type == REG_SZ) {
        language = static_cast<DWORD>(std::wcstol(value, nullptr, 10));
        RegSetValueExW(key.Get(), kLanguageValue, 0, REG_DWORD, reinterpret_cast<BYTE*>(&language), sizeof language);
    }
    return language;
}

LANGID CLanguageModules::CurrentLanguage() const {
    const auto current = std::ranges::find_if(m_languageModules, [&](const LanguageModuleEntry& module) {
        return lstrcmpiW(module.m_fileName.c_str(), m_currentModuleName.c_str()) == 0;
    });
    return current != m_languageModules.end() ? current->m_languageId : 0;
}

std::wstring CLanguageModules::GetHelpPath() const {
    const size_t codeAt = m_currentModuleName.size() - std::min(m_currentModuleName.size(), kModuleNameEnd.size());
    return m_pluginFolder + L"Help\\" + m_currentModuleName.substr(codeAt, 2) + L"\\veltrace.html";
}
