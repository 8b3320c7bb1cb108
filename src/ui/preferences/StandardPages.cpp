#include "ui/preferences/StandardPages.h"

#include "ui/dialogs/MainDlgServices.h"
#include "ui/preferences/PrefLanguageDlg.h"
#include "ui/preferences/PrefSelectionDlg.h"
#include "ui/preferences/PrefTransparencyDlg.h"

std::unique_ptr<CPreferencesChildDlg> CreatePreferencePage(UINT templateId, const MainDlgServices& services) {
    if (templateId == IDD_PAGE_TRANSPARENCY)
        return std::make_unique<CPrefTransparencyDlg>();
    if (templateId == IDD_PAGE_SELECTION)
        return std::make_unique<CPrefSelectionDlg>();
    if (templateId == IDD_PAGE_LANGUAGE && !services.languages.empty())
        return std::make_unique<CPrefLanguageDlg>(services.languages, services.languageInUse);
    return nullptr;
}
