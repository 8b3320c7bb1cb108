#include <cstdlib>
#include <new>

#include "MainWindowTest.h"

namespace {

// Counts the allocations of one thread down to the one that fails.
std::atomic<DWORD> g_failingThread = 0;
int g_allocationsLeft = 0;

} // namespace

void* operator new(size_t size) {
    const bool fails = g_failingThread == GetCurrentThreadId() && g_allocationsLeft-- == 0;
    void* memory = fails ? nullptr : std::malloc(std::max<size_t>(size, 1));
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace {

class MainWindowMemory : public MainWindowTest {
protected:
    // Painting the buttons would add hundreds of allocations.
    void OpenHidden() {
        Open();
        m_dialog->Show(SW_HIDE);
    }

    // Does `work` again and again, each time with the next of its allocations failing, and then `check`.
    void FailEachAllocation(const std::function<void()>& work, const std::function<void()>& check) {
        const unsigned exceptionsBefore = CWindow::CaughtExceptionCount();
        int failing = 0;
        do {
            SCOPED_TRACE(failing);
            g_allocationsLeft = failing++;
            g_failingThread = GetCurrentThreadId();
            work();
            const bool idle = PumpUntil([this] { return !m_dialog->IsRunUnderWay(); });
            g_failingThread = 0;
            ASSERT_TRUE(idle && !m_dialog->Panel()->IsBusy() && IsWindowEnabled(m_dialog->Item(IDOK)));
            check();
        } while (g_allocationsLeft < 0 && !HasFailure());
        EXPECT_GT(failing, 1);
        m_expectedExceptions += CWindow::CaughtExceptionCount() - exceptionsBefore;
    }
};

TEST_F(MainWindowMemory, ARunThatMeetsAShortageKeepsThePictureAndTheNextOneWorks) {
    OpenHidden();
    Click(IDC_TOOL_ERASER);
    Dab(kOnDisc);
    const Bytes erased = Result();
    Use(IDC_TOOL_REFINE_MASK);
    const Bytes refined = Result();
    Click(IDC_HISTORY_BACK);

    FailEachAllocation([&] { Click(IDC_PANEL_RUN); },
                       [&] {
                           EXPECT_TRUE(Result() == erased || Result() == refined);
                           Use(IDC_PANEL_RUN);
                           EXPECT_TRUE(Result() == refined);
                           while (Result() != erased && m_dialog->CanStepBack())
                               Click(IDC_HISTORY_BACK);
                           EXPECT_TRUE(Result() == erased);
                       });
}

TEST_F(MainWindowMemory, AnErasureThatMeetsAShortageNeverReachesTheOriginal) {
    const Bytes layer = Result();
    Open();
    Click(IDC_TOOL_ERASER);

    FailEachAllocation([&] { Drag(EMouse::Left, kOnDisc, kOnDisc); },
                       [&] {
                           Dab(kOffDisc);
                           EXPECT_EQ(AlphaAt(kOffDisc), 0);
                           while (m_dialog->CanStepBack())
                               Click(IDC_HISTORY_BACK);
                           EXPECT_TRUE(Result() == layer);
                       });
}

TEST_F(MainWindowMemory, DeleteMarksThatMeetsAShortageLeavesAToolWithItsOwnPanelAndCommand) {
    OpenHidden();
    Click(IDC_TOOL_MAGIC_WAND);
    Dab(kOffDisc);

    FailEachAllocation([&] { Click(IDC_DELETE_MARKS); },
                       [&] {
                           if (View().Tool() == EToolCommand::MagicWand) {
                               EXPECT_EQ(m_dialog->Panel(), &m_magicWandPanel);
                               EXPECT_EQ(m_dialog->Command(), &m_magicWand);
                           } else {
                               EXPECT_EQ(View().Tool(), EToolCommand::ForegroundMarker);
                               EXPECT_EQ(m_dialog->Panel(), &m_genericPanel);
                           }
                           EXPECT_EQ(AlphaAt(kOffDisc), 0);
                           Click(IDC_TOOL_MAGIC_WAND);
                           Dab(kOffDisc);
                       });
}

} // namespace
