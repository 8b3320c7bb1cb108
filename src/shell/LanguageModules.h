// Finds the language modules beside the plug-in, and makes the user's choice the resource module.
// Modules are opened by their full path and as data, so none of their code runs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/Handles.h"
#include "shell/LanguageNames.h"

struct LanguageModuleEntry {
    LANGID m_languageId;
    std::wstring m_name; // of the language, in English
    std::wstring m_fileName;
    std::wstring m_displayName; // of the language, in the language of the loaded module
};

class CLanguageModules {
public:
    // The folder ends in a backslash; the key, below the current user's hive, holds the value "Language".
    CLanguageModules(std::wstring pluginFolder, std::wstring settingsKey);
    CLanguageModules(const CLanguageModules&) = delete;
    CLanguageModules& operator=(const CLanguageModules&) = delete;
    ~CLanguageModules() { FreeLanguageModule(); }

    // Ends in a backslash. It is created when missing.
    std::wstring GetLanguagesFolder() const;

    // Answers the number of modules, or 0 when a file without a version block has cut the scan short.
    int ScanLanguageModules();
    const std::vector<LanguageModuleEntry>& Modules() const { return m_languageModules; }

    // Loads the stored language, or else the default module. False when neither loads.
    bool LoadLanguageModule();
    void FreeLanguageModule();
    bool IsLoaded() const { return static_cast<bool>(m_hLanguageModule); }

    // Of the module loaded last, or of the default one before the first.
    const std::wstring& CurrentModuleName() const { return m_currentModuleName; }
    LANGID CurrentLanguage() const;

    // The guide in the language that the current module's file name gives.
    std::wstring GetHelpPath() const;

private:
    DWORD ReadStoredLanguage() const;
    bool Load(const std::wstring& fileName);

    std::wstring m_pluginFolder;
    std::wstring m_settingsKey;
    CLanguageNames m_languageNames;
    std::vector<LanguageModuleEntry> m_languageModules;
    UniqueModule m_hLanguageModule;
    std::wstring m_currentModuleName;
};
