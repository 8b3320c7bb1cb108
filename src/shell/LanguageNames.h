// The names of Windows' languages, in English and in the language of the module in use.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

struct LanguageNameEntry {
    LANGID m_languageId;
    std::wstring_view m_name;
    std::wstring m_localizedName;
};

class CLanguageNames {
public:
    CLanguageNames() { BuildLanguageNameTable(); }

    // From the resource module.
    void LoadLocalizedLanguageNames();

    // For an unknown id, an empty English name and the module's word for an unknown language.
    std::wstring LookupLanguageName(LANGID id) const { return std::wstring(Find(id).m_name); }
    const std::wstring& FindLocalizedLanguageName(LANGID id) const { return Find(id).m_localizedName; }

private:
    void BuildLanguageNameTable();
    const LanguageNameEntry& Find(LANGID id) const;

    std::vector<LanguageNameEntry> m_entries;
};
