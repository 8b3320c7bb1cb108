#include "ui/controls/DlgToolBar.h"

LRESULT CDlgToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_IDLEUPDATECMDUI)
        return CToolBar::WindowProc(message, wParam, lParam);
    if (CWindow* parent = FromHandle(Parent()); parent && IsVisible())
        UpdateButtons(*parent, wParam != 0);
    return 0;
}
