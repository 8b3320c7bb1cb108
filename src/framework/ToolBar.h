// A toolbar that stays where its parent puts it, and whose buttons follow the update handlers.
#pragma once

#include "framework/Window.h"
#include "platform/Handles.h"

// Asks a bar to update its buttons; wParam non-zero disables those without a handler.
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

class CToolBar : public CWindow {
public:
    static constexpr UINT kDefaultId = 0xE800;

    // `style` holds window styles and TBSTYLE_ flags. The bar has no border and starts out empty.
    bool Create(HWND parent, DWORD style, UINT id = kDefaultId);

    // Takes the buttons from a TOOLBAR resource of the resource module and their pictures from the bitmap
    // of the same id (see LoadFaceBitmap). False when either is missing.
    bool LoadToolBar(UINT resourceId);

    // The size that shows every button, in one row or (with TBSTYLE_WRAPABLE) in one column.
    // The caller then gives the bar that size.
    SIZE CalcFixedLayout(bool horizontal);

    // Runs the target's update handlers for every button (see CCommandUI::Update).
    void UpdateButtons(CWindow& target, bool disableUnhandled);

private:
    // The control does not promise to copy them.
    UniqueBitmap m_pictures;
};
