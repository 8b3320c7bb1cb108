// A toolbar inside a dialog: the dialog's update handlers enable and check its buttons.
#pragma once

#include "framework/ToolBar.h"

class CDlgToolBar : public CToolBar {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
