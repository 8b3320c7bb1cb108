// Whole invocations, with each of their allocations failing in turn.
#include "InstalledPlugin.h"
#include "platform/ResourceIds.h"
#include "support/MemoryShortage.h"

using enum EFilterResult;
using enum EFilterSelector;

namespace {

class OutOfMemory : public InstalledPlugin {
protected:
    ~OutOfMemory() override { m_expectedExceptions = CWindow::CaughtExceptionCount() - m_exceptionsAtStart; }

private:
    unsigned m_exceptionsAtStart = CWindow::CaughtExceptionCount();
};

TEST_F(OutOfMemory, AnInvocationFailsWithoutWritingOrGivesTheWholeLayer) {
    EFilterResult result = noErr;
    const auto check = [&](bool struck) {
        ExpectHostIsSound(result);
        if (result == noErr)
            EXPECT_EQ(m_exchange->Output(), m_layer.pixels);
        else
            EXPECT_TRUE(struck && result == ioErr) << static_cast<int>(result);
    };
    FailEachDistinctAllocation({[&] { Start(); }, [&] { result = Call(filterSelectorContinue); }, check});
}

TEST_F(OutOfMemory, FinishedWorkReachesTheHostWithNoMemoryAtAll) {
    const auto erase = [](CBrushToolMainDlg& window) {
        Choose(window, IDC_TOOL_ERASER);
        Dab(window);
    };
    ASSERT_EQ(Invoke(erase), noErr);
    const Bytes erased = m_exchange->Output();
    ASSERT_NE(erased, m_layer.pixels);

    Start();
    std::optional<CMemoryShortage> shortage;
    const EFilterResult result = Call(filterSelectorContinue, [&](CBrushToolMainDlg& window) {
        erase(window);
        shortage.emplace();
    });
    Unload();
    shortage.reset();
    EXPECT_EQ(result, noErr);
    EXPECT_EQ(m_exchange->Output(), erased);
}

TEST_F(OutOfMemory, LoadingThePluginFailsByAnExceptionThatTheModuleCanCatch) {
    const auto load = [&] {
        try {
            Load();
        } catch (const std::bad_alloc&) {
            EXPECT_TRUE(CMemoryShortage::HasStruck());
        }
    };
    FailEachDistinctAllocation({[&] { Unload(); }, load, [](bool) {}});
    EXPECT_EQ(Invoke(nullptr), noErr);
}

} // namespace
