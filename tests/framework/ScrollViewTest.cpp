#include "framework/ScrollView.h"

#include "support/WindowTest.h"

namespace {

class CBlankView : public CScrollView {
    void OnDraw(HDC /*dc*/) override {}
};

class ScrollView : public WindowTest {
protected:
    ScrollView() { m_view.Create(WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, m_frame.Handle(), 1); }

    CTestFrame m_frame;
    CBlankView m_view;
};

TEST_F(ScrollView, ShowsExactlyTheBarsThatAreNeeded) {
    const LONG bar = GetSystemMetrics(SM_CXVSCROLL);
    const std::pair<SIZE, DWORD> cases[] = {
        {{500, 500}, WS_HSCROLL | WS_VSCROLL},
        {{200, 100}, 0},
        {{201, 100 - bar}, WS_HSCROLL},
        {{201, 101 - bar}, WS_HSCROLL | WS_VSCROLL},
        {{200 - bar, 101}, WS_VSCROLL},
        {{201 - bar, 101}, WS_HSCROLL | WS_VSCROLL},
        {{0, 0}, 0},
    };
    for (const auto& [total, bars] : cases) {
        m_view.SetScrollSizes(total);
        EXPECT_EQ(m_view.Style() & (WS_HSCROLL | WS_VSCROLL), bars) << total.cx << " x " << total.cy;
    }
}

TEST_F(ScrollView, KeepsThePositionInsideTheArea) {
    m_view.SetScrollSizes({300000, 1000});
    m_view.ScrollToPosition({400000, -5});
    EXPECT_EQ(m_view.GetScrollPosition().x, 300000 - m_view.ClientSize().cx);
    EXPECT_EQ(m_view.GetScrollPosition().y, 0);

    m_view.Move({0, 0, 300, 100});
    const LONG end = 300000 - m_view.ClientSize().cx;
    EXPECT_EQ(m_view.GetScrollPosition().x, end);
    EXPECT_EQ(GetScrollPos(m_view.Handle(), SB_HORZ), end);

    // The message has room for only 16 bits of the thumb's position.
    m_view.Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, end & 0xFFFF));
    EXPECT_EQ(m_view.GetScrollPosition().x, end);

    m_view.Send(WM_VSCROLL, SB_PAGEDOWN);
    m_view.Send(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(m_view.GetScrollPosition().y, 90);
    m_view.SetScrollSizes({50, 50});
    EXPECT_EQ(m_view.GetScrollPosition().x + m_view.GetScrollPosition().y, 0);
}

} // namespace
