// A mix-in that gives a resizable window a triangular size grip in its bottom-right corner.
#pragma once

#include "framework/Controls.h"

class CResizableGrip {
public:
    CResizableGrip();
    virtual ~CResizableGrip() = default;

    // The window that carries the grip.
    virtual CWindow& GetGripOwner() = 0;

    bool CreateGrip();
    // Moves the grip, if there is one, into the corner. It is disabled while the owner is maximised.
    void UpdateGripPosition();
    // Null before CreateGrip and after the owner's window has gone.
    HWND GripHandle() const { return m_gripBar.Handle(); }

private:
    class CGripBar : public CScrollBar {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    SIZE m_gripSize;
    CGripBar m_gripBar;
};
