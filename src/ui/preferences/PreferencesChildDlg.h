// A page of the preferences dialog. It edits copies of some settings, and stores them only when asked to.
#pragma once

#include "ui/preferences/GenericChildDialog.h"

class CParameterSet;

class CPreferencesChildDlg : public CGenericChildDialog {
public:
    // Stores the page's values and saves the settings; answers what SaveToRegistry does.
    virtual int ApplyChanges() = 0;

    // Given before the window is made. A page can be shown without it, but not applied.
    CParameterSet* m_pSettings = nullptr;
};
