// From strokes to a cut-out in the host.
#include "e2e/PluginTest.h"

namespace {

using MainWindow = PluginTest;

TEST_F(MainWindow, OkHandsBackTheCutOutInItsOwnColours) {
    const HostLayer result = Edit(m_scene, [](CUser& user) { CutOut(user); });
    EXPECT_TRUE(IsDiscCutOut(result));
    EXPECT_EQ(ColorAt(result, kOnDisc), ColorAt(m_scene, kOnDisc));
}

TEST_F(MainWindow, CancelLeavesTheHostsBuffersAlone) {
    CUser user(m_editor, m_scene);
    CutOut(user);
    user.Press(IDCANCEL);
    EXPECT_EQ(m_editor.AwaitReturn(), EFilterResult::userCanceledErr);
    EXPECT_TRUE(user.Exchange().Input() == m_scene.pixels);
    EXPECT_TRUE(user.Exchange().Output() == std::vector(m_scene.pixels.size(), CHostExchange::kUnwritten));
}

} // namespace
