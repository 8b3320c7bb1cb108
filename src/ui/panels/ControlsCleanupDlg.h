// The panel of Refine Mask.
#pragma once

#include "ui/panels/OptionsPanel.h"

class CControlsCleanupDlg final : public COptionsPanel {
public:
    CControlsCleanupDlg();
};
