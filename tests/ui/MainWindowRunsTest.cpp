#include <windows.h>

#include <commctrl.h>

#include "MainWindowTest.h"
#include "commands/ToolParameters.h"

namespace {

// Stands in for the Magic Wand: a run waits at a gate, and then clears the alpha under the background points.
class CGatedCommand final : public CGenericCommand {
public:
    CGatedCommand() { InitializeParameters(); }
    ~CGatedCommand() override { Shutdown(); }

    void DeclareParameters() override {
        using enum EParameterId;
        DeclareToolParameters(Parameters(), EToolCommand::MagicWand,
                              {Strength, Feathering, Contract, BoundarySmoothing, VectorPointBack});
    }

    int Execute(CCommandRunContext& context) override {
        ++m_runs;
        CProgressRange progress(context.m_progress);
        while (!m_open) {
            if (m_heedsCancel && progress.Report(0))
                return ToCode(ECoreError::Cancelled);
            Sleep(1);
        }
        if (m_shortages > 0 && m_shortages-- > 0)
            return ToCode(ECoreError::OutOfMemory);
        for (const MarkPoint& point : *Parameters().GetPointer<MarkPointList>(EParameterId::VectorPointBack)) {
            if (!point.IsSeparator())
                context.m_output->Row(point.y)[point.x * 4 + 3] = 0;
        }
        return 0;
    }

    std::atomic<int> m_runs = 0;
    std::atomic<bool> m_open = false;
    std::atomic<bool> m_heedsCancel = true;
    std::atomic<int> m_shortages = 0; // runs still to fail for lack of memory
};

class MainWindowRuns : public MainWindowTest {
protected:
    MainWindowRuns() { m_services.tools.magicWand.command = &m_command; }
    ~MainWindowRuns() override {
        m_command.m_open = true;
        m_dialog.reset();
    }

    void StartRun(POINT at = kOffDisc) {
        Click(IDC_TOOL_MAGIC_WAND);
        Drag(EMouse::Left, at, at);
        ASSERT_TRUE(m_dialog->IsRunUnderWay());
    }

    // Its message then waits in the queue.
    void LetWorkerEnd() {
        m_command.m_open = true;
        m_command.WaitForWorker();
    }

    bool IsEnabled(UINT control) const {
        m_dialog->UpdateChildControls();
        return IsWindowEnabled(m_dialog->Item(control));
    }

    LRESULT BarPosition() const { return m_dialog->SendToItem(IDC_PROGRESS, PBM_GETPOS); }

    CGatedCommand m_command;
};

TEST_F(MainWindowRuns, ARunLocksTheToolsShowsItsProgressAndAbortUnlocksThem) {
    Open();
    StartRun();
    EXPECT_EQ(m_magicWandPanel.GetItemText(IDC_PANEL_RUN), L"Abort");
    for (const UINT control : {IDOK, IDC_TOOL_ERASER, IDC_DELETE_MARKS, IDC_HISTORY_BACK})
        EXPECT_FALSE(IsEnabled(control)) << control;
    EXPECT_TRUE(IsEnabled(IDC_VIEW_MASK));
    Click(IDC_TOOL_ERASER);
    EXPECT_EQ(View().Tool(), EToolCommand::MagicWand);

    for (LPARAM percent = 2; percent <= 30; ++percent)
        m_dialog->Post(WM_COMMANDPROGRESS, 0, percent);
    m_dialog->Send(WM_COMMANDPROGRESS, 0, 1);
    EXPECT_EQ(BarPosition(), 30);

    Use(IDC_PANEL_RUN);
    EXPECT_EQ(m_magicWandPanel.GetItemText(IDC_PANEL_RUN), L"Apply");
    EXPECT_TRUE(IsEnabled(IDOK) && IsEnabled(IDC_TOOL_ERASER));
    EXPECT_EQ(BarPosition(), 0);
    EXPECT_EQ(m_command.m_runs, 1);
    EXPECT_EQ(AlphaAt(kOffDisc), 255);
    EXPECT_FALSE(m_dialog->CanStepBack());
}

TEST_F(MainWindowRuns, AStrokeCancelsTheRunAndStartsExactlyOneMore) {
    Open();
    StartRun();
    Drag(EMouse::Left, kOnDisc, kOnDisc);
    ASSERT_TRUE(PumpUntil([&] { return m_command.m_runs == 2; }));
    m_command.m_open = true;
    WaitUntilIdle();

    EXPECT_EQ(m_command.m_runs, 2);
    EXPECT_EQ(AlphaAt(kOnDisc), 0);
    EXPECT_EQ(m_dialog->History().CountBack(), 1);
}

TEST_F(MainWindowRuns, AStrokeDuringARunThatSucceedsIsHiddenFromItAndAppliedByTheNext) {
    m_command.m_heedsCancel = false;
    Open();
    StartRun();
    const MarkPointList firstStroke = View().Marks().back;
    Drag(EMouse::Left, kOnDisc, kOnDisc);
    LetWorkerEnd();
    WaitUntilIdle();
    EXPECT_EQ(AlphaAt(kOnDisc), 0);

    Click(IDC_HISTORY_BACK);
    EXPECT_EQ(AlphaAt(kOffDisc), 0);
    EXPECT_EQ(AlphaAt(kOnDisc), 255);
    EXPECT_EQ(View().Marks().back, firstStroke);
}

TEST_F(MainWindowRuns, TheMessageOfAReplacedRunIsDropped) {
    Open();
    StartRun();
    LetWorkerEnd();
    m_command.m_open = false;
    m_dialog->RunCommand(CProcessDlg::EStart::Now);
    PumpMessages();

    EXPECT_TRUE(m_magicWandPanel.IsBusy());
    EXPECT_EQ(AlphaAt(kOffDisc), 255);
}

TEST_F(MainWindowRuns, DelayedStartsCoalesceAndOnlyTheirOwnTimerFiresThem) {
    Open();
    StartRun();
    LetWorkerEnd();
    WaitUntilIdle();

    for (int call = 0; call < 3; ++call)
        EXPECT_TRUE(m_dialog->RunCommand(CProcessDlg::EStart::Delayed));
    m_dialog->Send(WM_TIMER, 1);
    EXPECT_FALSE(m_dialog->IsRunUnderWay());
    ASSERT_TRUE(PumpUntil([&] { return m_dialog->History().CountBack() == 2; }));
    m_dialog->Send(WM_TIMER, 17);
    EXPECT_FALSE(m_dialog->IsRunUnderWay());
    EXPECT_EQ(m_command.m_runs, 2);
}

TEST_F(MainWindowRuns, OkTakesTheOutputOfTheRunsThatItWaitedFor) {
    m_command.m_heedsCancel = false;
    EXPECT_EQ(IDOK, RunModal([&] {
                  StartRun();
                  Drag(EMouse::Left, kOnDisc, kOnDisc);
                  m_command.m_open = true;
                  Click(IDOK);
              }));
    EXPECT_EQ(AlphaAt(kOffDisc), 0);
    EXPECT_EQ(AlphaAt(kOnDisc), 0);
}

TEST_F(MainWindowRuns, TheFirstCancelOnlyStopsTheRunEvenOneThatHasJustEnded) {
    for (const bool ended : {false, true}) {
        bool stayedOpen = false;
        const CDeferredAction secondCancel(
            [&] {
                stayedOpen = true;
                Click(IDCANCEL);
            },
            [&] { return m_command.m_runs > 0; });
        m_command.m_runs = 0;
        EXPECT_EQ(IDCANCEL, RunModal([&] {
                      StartRun();
                      if (ended)
                          LetWorkerEnd();
                      Click(IDCANCEL);
                  }));
        EXPECT_TRUE(stayedOpen) << ended;
    }
}

TEST_F(MainWindowRuns, AChangedOptionRunsOnceItStandsStillAndNeverAnotherTool) {
    m_command.m_open = true;
    Open();
    Click(IDC_TOOL_MAGIC_WAND);
    Type(IDC_STRENGTH, L"40");
    Tick();
    Type(IDC_STRENGTH, L"45");
    Tick();
    EXPECT_FALSE(m_dialog->IsRunUnderWay());
    Tick();
    Tick();
    WaitUntilIdle();
    EXPECT_EQ(m_command.m_runs, 1);

    Type(IDC_STRENGTH, L"50");
    Tick();
    Click(IDC_TOOL_MAGIC_FILL);
    Tick();
    EXPECT_FALSE(m_dialog->IsRunUnderWay());
}

TEST_F(MainWindowRuns, StartOverStopsARunThatBeganBehindItsQuestion) {
    Open();
    Click(IDC_TOOL_ERASER);
    Dab(kOnDisc);
    Click(IDC_TOOL_MAGIC_WAND);
    AnswerMessageBox(
        IDOK, [&] { Click(IDC_START_OVER); },
        [&] {
            Type(IDC_STRENGTH, L"40");
            Tick();
            Tick();
            EXPECT_TRUE(m_dialog->IsRunUnderWay());
        });

    EXPECT_FALSE(m_command.IsRunning());
    LetWorkerEnd();
    WaitUntilIdle();
    EXPECT_EQ(AlphaAt(kOnDisc), 255);
    EXPECT_FALSE(m_dialog->CanStepBack());
}

TEST_F(MainWindowRuns, OldStepsMakeRoomForARunThatLacksMemory) {
    m_command.m_open = true;
    Open();
    Click(IDC_TOOL_ERASER);
    for (const LONG x : {90, 150, 210, 270})
        Dab({x, 150});

    m_command.m_shortages = 1;
    StartRun();
    WaitUntilIdle();
    EXPECT_EQ(AlphaAt(kOffDisc), 0);
    EXPECT_EQ(m_dialog->History().CountBack(), 2);

    const Bytes picture = Result();
    m_command.m_shortages = 100;
    StartRun({40, 40});
    WaitUntilIdle();
    EXPECT_TRUE(Result() == picture);
    EXPECT_EQ(m_dialog->History().CountBack(), 0);

    m_command.m_shortages = 0;
    Use(IDC_PANEL_RUN);
    EXPECT_EQ(AlphaAt({40, 40}), 0);
    EXPECT_EQ(AlphaAt({270, 150}), 0);
}

TEST_F(MainWindowRuns, AWindowThatGoesDuringARunLeavesOnlyTheOptionsToTheNext) {
    Open();
    StartRun();
    Drag(EMouse::Left, kOnDisc, kOnDisc); // asks for another run
    Type(IDC_STRENGTH, L"77");
    Tick();
    m_dialog.reset();
    EXPECT_FALSE(m_command.IsRunning());
    EXPECT_FALSE(m_command.InputImage().IsValid() || m_command.OriginalImage().IsValid());
    EXPECT_EQ(m_command.Parameters().GetPointer<void>(EParameterId::VectorPointBack), nullptr);

    m_command.m_runs = 0;
    m_command.m_open = true;
    m_layer.Load(NoiseImage(50, 40, EPixelType::Bgra8));
    Open();
    Click(IDC_TOOL_MAGIC_WAND);
    Tick();
    EXPECT_FALSE(m_magicWandPanel.IsBusy());
    Dab(kOffDisc);
    EXPECT_EQ(m_command.m_runs, 1);
    EXPECT_EQ(m_layer.result.Width(), 50);
    EXPECT_EQ(m_command.Parameters().GetInt(EParameterId::Strength), 77);
}

} // namespace
