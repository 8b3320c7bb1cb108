#include "ui/controls/ToolTipWnd.h"

#include "ui/controls/ControlTest.h"

namespace {

class MultiLineTip : public ControlTest {};

TEST_F(MultiLineTip, AThousandShowsLeakNoGdiObject) {
    CToolTipWnd tip;
    ASSERT_TRUE(tip.Create(m_frame));
    const POINT pointer = m_frame.ToScreen({10, 10});
    EXPECT_EQ(GdiObjectsLeakedBy(1000,
                                 [&](int round) {
                                     if (round % 2 == 0)
                                         tip.PrepareText(pointer, L"Wide\nin two lines");
                                     else
                                         tip.PrepareText(pointer, "Narrow & plain");
                                     tip.Show();
                                     tip.Update();
                                     tip.Hide();
                                 }),
              0);
    EXPECT_TRUE(tip.PreparedText().empty());
}

} // namespace
