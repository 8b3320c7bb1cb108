// A child window that shows part of a larger area, with scroll bars where the area does not fit.
#pragma once

#include "framework/Window.h"

// A view has no double-click messages: a quick second press is an ordinary press.
class CScrollView : public CWindow {
public:
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);

    // The view's creator calls it once the view is set up. It repaints the view.
    virtual void OnInitialUpdate();

    // A page is a tenth of the area and a line a tenth of that. The position is kept as far as it can be.
    void SetScrollSizes(SIZE total);
    SIZE GetTotalSize() const { return m_total; }
    // The point of the area at the client area's top-left corner.
    POINT GetScrollPosition() const { return m_position; }
    // Each coordinate is limited to 0 .. area - client size.
    void ScrollToPosition(POINT position);

protected:
    // Makes the context's logical coordinates those of the scrolled area.
    void OnPrepareDC(HDC dc) const;
    // Paints into a prepared context whose clip box is the damaged part.
    virtual void OnDraw(HDC dc) = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnSize(UINT type, int width, int height) override;
    // Scrolls vertically.
    void OnMouseWheel(UINT keys, int delta, POINT screenPoint) override;

private:
    void UpdateBars();
    void OnScroll(int bar, UINT request);
    POINT LimitPosition(POINT position) const;

    SIZE m_total = {};
    POINT m_position = {};
    bool m_updatingBars = false;
};
