// The page that chooses the language module for the next invocation.
#pragma once

#include <vector>

#include "ui/controls/CustComboBox.h"
#include "ui/dialogs/MainDlgServices.h"
#include "ui/preferences/PreferencesChildDlg.h"

class CPrefLanguageDlg final : public CPreferencesChildDlg {
public:
    // `languages` is not empty.
    CPrefLanguageDlg(std::vector<InstalledLanguage> languages, uint16_t languageInUse);
    ~CPrefLanguageDlg() override { Destroy(); }

    UINT GetTemplateId() const override;
    int ApplyChanges() override;

protected:
    bool OnInitDialog() override;

private:
    // The setting; when that language is not installed, the one in use.
    uint16_t GetCurrentLanguage() const;
    void SetLanguage(uint16_t id) const;
    // -1 when the language is not installed.
    int FindLanguageIndex(uint16_t id) const;

    std::vector<InstalledLanguage> m_languages;
    uint16_t m_languageInUse;
    CCustComboBox m_languageCombo;
};
