// The main dialog's preferences button.
#include "ui/dialogs/PluginMainDlg.h"

void CPluginMainDlg::ShowPreferences() {
    ApplyViewSettings();
    OnPreferencesChanged();
    View()->Invalidate();
}
