// The main window, with each allocation of its own thread and of the worker's failing in turn.
#include "MainWindowTest.h"
#include "support/MemoryShortage.h"

namespace {

class MainWindowMemory : public MainWindowTest {
protected:
    static constexpr POINT kLeft = {2, 8};
    static constexpr POINT kMiddle = {10, 8};
    static constexpr POINT kRight = {21, 8};

    // A small piece of the layer, across the disc's edge.
    MainWindowMemory() {
        CBandedImage piece;
        piece.CreateFromBuffer({EPixelType::Bgra8, 24, 16, m_layer.result.Row(130) + 40 * 4,
                                static_cast<int>(m_layer.result.Row(131) - m_layer.result.Row(130))});
        m_layer.Load(piece);
        m_defringe.Parameters().SetInt(EParameterId::BrushSize, 8);
        m_defringe.Parameters().SetInt(EParameterId::Feathering, 0); // or the first poll starts a run
        m_defringe.Parameters().SaveToRegistry();
    }

    ~MainWindowMemory() override { m_expectedExceptions = CWindow::CaughtExceptionCount() - m_exceptionsAtStart; }

    // Painting the buttons would add hundreds of allocations.
    void OpenHidden() {
        Open();
        m_dialog->Show(SW_HIDE);
    }

    // The untouched layer with no marks, and a history whose base step has not had to make room.
    void Rewind() const {
        m_dialog->ResetHistory();
        m_dialog->PushHistoryStep();
        Click(IDC_HISTORY_BACK);
    }

    // The work lasts until the runs that it starts have ended, and must leave the window ready for more.
    void FailEachAllocationOf(const ShortageTrial& trial) {
        const auto work = [&] {
            trial.work();
            WaitUntilIdle();
        };
        const auto check = [&](bool struck) {
            ASSERT_FALSE(m_dialog->Panel()->IsBusy());
            for (const int id : {IDOK, IDCANCEL, IDC_TOOL_ERASER})
                ASSERT_TRUE(IsWindowEnabled(m_dialog->Item(id))) << id;
            ASSERT_TRUE(m_dialog->IsEnabled() && !GetCapture());
            trial.check(struck);
        };
        FailEachDistinctAllocation({trial.prepare, work, check});
    }

private:
    unsigned m_exceptionsAtStart = CWindow::CaughtExceptionCount();
};

struct ToolUse {
    const char* name;
    UINT button;
};

class MainWindowToolMemory : public MainWindowMemory, public testing::WithParamInterface<ToolUse> {};

TEST_P(MainWindowToolMemory, TheLastGoodPictureStaysAndTheNextTryWorks) {
    const Bytes layer = Result();
    OpenHidden();
    const auto prepare = [&] {
        Rewind();
        Click(IDC_TOOL_FOREGROUND_MARKER);
        Dab(kRight);
        Click(IDC_TOOL_MAGIC_WAND);
        Dab(kLeft);
        Click(IDC_TOOL_PAN);
    };
    const auto work = [&] {
        Click(GetParam().button);
        if (View().Tool() != EToolCommand::ForegroundMarker) // which stands in for a tool that lacks memory
            Drag(GetParam().button == IDC_TOOL_MAGIC_WAND ? EMouse::Right : EMouse::Left, kMiddle, kMiddle);
    };
    prepare();
    const Bytes before = Result();
    work();
    WaitUntilIdle();
    const Bytes after = Result();
    ASSERT_TRUE(after != before);
    work();
    WaitUntilIdle();
    const Bytes afterTwice = Result(); // the stroke of a failed run stays, and counts in the next

    const auto check = [&](bool) {
        if (Result() == before) {
            Click(IDC_TOOL_PAN);
            work();
            WaitUntilIdle();
            EXPECT_TRUE(Result() == after || Result() == afterTwice);
        } else {
            EXPECT_TRUE(Result() == after);
        }
        EXPECT_TRUE(BytesOfImage(m_layer.original) == layer);
        while (m_dialog->CanStepBack()) {
            Click(IDC_HISTORY_BACK);
            EXPECT_TRUE(Result() == after || Result() == before || Result() == layer);
        }
        EXPECT_TRUE(Result() == layer || m_dialog->History().HasOverflowed());
    };
    FailEachAllocationOf({prepare, work, check});
}

INSTANTIATE_TEST_SUITE_P(, MainWindowToolMemory,
                         testing::Values(ToolUse{"MagicWand", IDC_TOOL_MAGIC_WAND},
                                         ToolUse{"MagicFill", IDC_TOOL_MAGIC_FILL},
                                         ToolUse{"RefineMask", IDC_TOOL_REFINE_MASK},
                                         ToolUse{"Eraser", IDC_TOOL_ERASER}, ToolUse{"Defringe", IDC_TOOL_DEFRINGE}),
                         [](const auto& use) { return use.param.name; });

TEST_F(MainWindowMemory, UndoAndRedoNeedNoMemory) {
    OpenHidden();
    std::vector<Bytes> pictures = {Result()};
    for (const UINT tool : {IDC_TOOL_MAGIC_WAND, IDC_TOOL_DEFRINGE, IDC_TOOL_ERASER}) {
        Click(tool);
        Dab(kLeft);
        pictures.push_back(Result());
    }
    const auto step = [this](UINT button) {
        const CMemoryShortage shortage;
        Click(button);
    };
    for (const size_t index : {2, 1, 0}) {
        step(IDC_HISTORY_BACK);
        EXPECT_TRUE(Result() == pictures[index] && !CMemoryShortage::HasStruck()) << index;
    }
    for (const size_t index : {1, 2, 3}) {
        step(IDC_HISTORY_FORWARD);
        EXPECT_TRUE(Result() == pictures[index] && !CMemoryShortage::HasStruck()) << index;
    }
}

TEST_F(MainWindowMemory, DeleteMarksThatMeetsAShortageLeavesAToolWithItsOwnPanelAndCommand) {
    OpenHidden();
    const auto prepare = [&] {
        Rewind();
        Click(IDC_TOOL_MAGIC_WAND);
        Dab(kLeft);
    };
    const auto check = [&](bool) {
        if (View().Tool() == EToolCommand::MagicWand) {
            EXPECT_EQ(m_dialog->Panel(), &m_magicWandPanel);
            EXPECT_EQ(m_dialog->Command(), &m_magicWand);
        } else {
            EXPECT_EQ(View().Tool(), EToolCommand::ForegroundMarker);
            EXPECT_EQ(m_dialog->Panel(), &m_genericPanel);
        }
        EXPECT_EQ(AlphaAt(kLeft), 0);
    };
    FailEachAllocationOf({prepare, [&] { Click(IDC_DELETE_MARKS); }, check});
}

TEST_F(MainWindowMemory, APanelThatCannotBeMadeComesWholeAtTheNextTry) {
    OpenHidden();
    const auto prepare = [&] {
        Click(IDC_TOOL_PAN);
        m_eraserPanel.Destroy();
    };
    const auto check = [&](bool) {
        Click(IDC_TOOL_ERASER);
        EXPECT_EQ(m_dialog->Item(IDC_PANEL), m_eraserPanel.Handle());
        EXPECT_EQ(m_eraserPanel.GetItemText(IDC_BRUSH_HARDNESS), L"50");
        EXPECT_TRUE(m_eraserPanel.GetBrush());
    };
    FailEachAllocationOf({prepare, [&] { Click(IDC_TOOL_ERASER); }, check});
}

TEST_F(MainWindowMemory, PaintingThatMeetsAShortageEndsAndIsMadeGoodByTheNext) {
    Open();
    Dab(kLeft);
    for (HWND window : {View().Handle(), m_dialog->Item(IDOK)}) {
        const WindowPixels whole = CaptureWindow(window);
        const auto check = [&](bool) {
            EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
            InvalidateRect(window, nullptr, TRUE);
            EXPECT_TRUE(CaptureWindow(window) == whole);
        };
        FailEachAllocationOf(
            {.work = [&] { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }, .check = check});
    }
}

TEST_F(MainWindowMemory, ADialogThatMeetsAShortageGivesTheWindowBack) {
    OpenHidden();
    const std::function<void()> openers[] = {[&] { Click(IDC_PREFERENCES); },
                                             [&] { m_dialog->ApplyMatte(CBrushToolMainDlg::kCustomMatte); }};
    for (const auto& open : openers) {
        const auto work = [&] {
            PostQuitMessage(0); // ends the dialog's loop at once
            CatchErrors([&] {
                open();
                return CErrorRef();
            }).Code();
            PumpMessages();
        };
        FailEachAllocationOf(
            {.work = work, .check = [&](bool) { EXPECT_EQ(GetWindow(m_dialog->Handle(), GW_ENABLEDPOPUP), nullptr); }});
    }
}

} // namespace
