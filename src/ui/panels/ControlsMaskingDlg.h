// The panel of the Magic Wand.
#pragma once

#include "ui/panels/OptionsPanel.h"

class CControlsMaskingDlg final : public COptionsPanel {
public:
    CControlsMaskingDlg();
};
