#include "ui/preferences/GenericChildDialog.h"

#include <algorithm>

bool CGenericChildDialog::PlaceChild(const CWindow& parent, UINT frameId, POINT offset) {
    if (!Create(GetTemplateId(), parent.Handle()))
        return false;

    // Following the frame gives the child the frame's place in the tab order.
    const RECT frame = parent.ItemRect(frameId);
    const SIZE size = ClientSize();
    SetWindowPos(Handle(), parent.Item(frameId), frame.left + offset.x, frame.top + offset.y, size.cx, size.cy,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);

    const RECT outer = parent.WindowRect();
    const LONG width = outer.right - outer.left + std::max(size.cx - (frame.right - frame.left), 0L);
    const LONG height = outer.bottom - outer.top + std::max(size.cy - (frame.bottom - frame.top), 0L);
    SetWindowPos(parent.Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}
