// The main dialog's preferences button.
#include <algorithm>

#include "ui/dialogs/PluginMainDlg.h"
#include "ui/panels/PluginChildDlg.h"
#include "ui/preferences/PreferencesDlg.h"
#include "ui/preferences/StandardPages.h"

namespace {

// A panel's list ends at a 0, and at the latest when it is as long as the table.
std::vector<StandardPage> PagesWantedBy(const CPluginChildDlg* panel) {
    const std::optional<std::vector<UINT>> ids = panel ? panel->GetPreferencePageIds() : std::nullopt;
    if (!ids)
        return {std::begin(kStandardPages), std::end(kStandardPages)};

    std::vector<StandardPage> pages;
    for (size_t i = 0; i < std::min(ids->size(), std::size(kStandardPages)) && (*ids)[i] != 0; ++i) {
        const auto* page = std::ranges::find(kStandardPages, (*ids)[i], &StandardPage::templateId);
        if (page != std::end(kStandardPages))
            pages.push_back(*page);
    }
    return pages;
}

} // namespace

void CPluginMainDlg::ShowPreferences() {
    CPreferencesDlg dialog(Handle());
    for (const StandardPage& page : PagesWantedBy(m_pPanel))
        dialog.AddPage(std::wstring(page.name), CreatePreferencePage(page.templateId, m_services));
    if (m_pPanel) {
        for (const ExtraPreferencePage& page : m_pPanel->GetExtraPreferencePages())
            dialog.AddPage(page.name, page.create());
    }
    dialog.SetSettings(m_settings);
    if (dialog.DoModal() != IDOK)
        return;

    ApplyViewSettings();
    OnPreferencesChanged();
    View()->Invalidate();
}
