// The panel of Magic Fill.
#pragma once

#include "ui/panels/OptionsPanel.h"

class CControlsFisherDlg final : public COptionsPanel {
public:
    CControlsFisherDlg();
};
