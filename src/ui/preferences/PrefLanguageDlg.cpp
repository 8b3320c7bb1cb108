#include "ui/preferences/PrefLanguageDlg.h"

#include <algorithm>
#include <utility>

#include "commands/ParameterSet.h"
#include "framework/CommonDialogs.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"

CPrefLanguageDlg::CPrefLanguageDlg(std::vector<InstalledLanguage> languages, uint16_t languageInUse)
    : m_languages(std::move(languages)), m_languageInUse(languageInUse) {}

UINT CPrefLanguageDlg::GetTemplateId() const {
    return IDD_PAGE_LANGUAGE;
}

bool CPrefLanguageDlg::OnInitDialog() {
    m_languageCombo.SubclassDlgItem(IDC_LANGUAGE_COMBO, *this);
    m_languageCombo.ResetContent();
    for (int position = 0; const InstalledLanguage& language : m_languages)
        m_languageCombo.InsertItem(position++, language.displayName, language.name);
    m_languageCombo.SetCurSel(std::max(FindLanguageIndex(GetCurrentLanguage()), 0));
    return true;
}

int CPrefLanguageDlg::ApplyChanges() {
    const int index = m_languageCombo.GetCurSel();
    const uint16_t chosen = m_languages.at(index >= 0 && index < std::ssize(m_languages) ? index : 0).id;
    if (chosen != GetCurrentLanguage()) {
        ShowMessageBox(LoadResourceString(IDS_LANGUAGE_CHANGED), LoadResourceString(IDS_PRODUCT_TITLE), MB_OK,
                       Handle());
        SetLanguage(chosen);
    }
    return m_pSettings->SaveToRegistry();
}

uint16_t CPrefLanguageDlg::GetCurrentLanguage() const {
    const auto stored = static_cast<uint16_t>(m_pSettings ? m_pSettings->GetInt(EParameterId::Language) : 0);
    return FindLanguageIndex(stored) >= 0 ? stored : m_languageInUse;
}

// Saving the settings puts it into the registry, where the next invocation looks for it.
void CPrefLanguageDlg::SetLanguage(uint16_t id) const {
    m_pSettings->SetInt(EParameterId::Language, id);
}

int CPrefLanguageDlg::FindLanguageIndex(uint16_t id) const {
    const auto found = std::ranges::find(m_languages, id, &InstalledLanguage::id);
    return found == m_languages.end() ? -1 : static_cast<int>(found - m_languages.begin());
}
