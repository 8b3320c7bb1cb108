#include <gtest/gtest.h>

#include "commands/ToolParameters.h"
#include "support/CommandRun.h"
#include "support/MessageSink.h"
#include "support/TestImages.h"

namespace {

// Turns the output's first pixel white, and then does as the test says.
class CScriptedCommand final : public CGenericCommand {
public:
    CScriptedCommand() { InitializeParameters(); }
    ~CScriptedCommand() override { Shutdown(); }

    void DeclareParameters() override {
        DeclareToolParameters(Parameters(), EToolCommand::MagicFill,
                              {EParameterId::Strength, EParameterId::VectorPointBack});
    }
    int Execute(CCommandRunContext& context) override {
        std::memset(context.m_output->Row(0), 255, 4);
        return script(context);
    }
    void ReleaseCache() override { hasCache = false; }

    std::function<int(CCommandRunContext&)> script = [](CCommandRunContext&) { return 0; };
    bool hasCache = true;
};

int RunUntilCancelled(CCommandRunContext& context) {
    CProgressRange progress(context.m_progress);
    while (!progress.Report(50))
        std::this_thread::yield();
    return ToCode(ECoreError::Cancelled);
}

class GenericCommand : public testing::Test {
protected:
    GenericCommand() {
        command.SetOwner(owner.Window());
        command.InputImage() = input;
    }

    const Bytes black = Bytes(8, 0);
    const Bytes changed = {255, 255, 255, 255, 0, 0, 0, 0};
    const CBandedImage input = ImageOfBytes(2, 1, EPixelType::Bgra8, black);
    CHurriedClock clock;
    CMessageSink owner;
    CScriptedCommand command;
};

TEST_F(GenericCommand, ASuccessReportsItsProgressAndIsMergedThroughTheSelection) {
    command.script = [](CCommandRunContext& context) {
        for (const int position : {10, 10, 60})
            context.m_progress->Report(position);
        return 0;
    };
    const CommandRun first = RunCommand(command, input);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(first.percents, (std::vector{10, 60}));

    const CommandRun second = RunCommand(command, input, {}, ImageOfBytes(2, 1, EPixelType::Grey8, {128, 255}));
    EXPECT_EQ(BytesOfImage(second.output), (Bytes{128, 128, 128, 192, 0, 0, 0, 0}));
    EXPECT_EQ(BytesOfImage(first.output), changed) << "an earlier output stays its holder's";
    EXPECT_EQ(BytesOfImage(input), black);
}

TEST_F(GenericCommand, EveryKindOfFailureEndsInOneMessageAndTheInput) {
    const std::pair<int (*)(CCommandRunContext&), int> cases[] = {
        {[](CCommandRunContext&) { return -1; }, -1},
        {[](CCommandRunContext&) -> int { throw CErrorResult(ECoreError::NoData); }, 110},
        {[](CCommandRunContext&) -> int { throw std::bad_alloc(); }, 102},
        {[](CCommandRunContext&) -> int { throw "anything"; }, 100},
        {[](CCommandRunContext& context) {
             return ToCode(context.m_selection->Create(2, 1, EPixelType::Grey16).Code());
         },
         101},
    };
    for (const auto& [script, code] : cases) {
        command.script = script;
        const CommandRun run = RunCommand(command, input);
        EXPECT_TRUE(run.HasFailed()) << code;
        EXPECT_EQ(run.code, code);
        EXPECT_EQ(BytesOfImage(run.output), black) << code;
    }
    CGenericCommand bare;
    EXPECT_EQ(RunCommand(bare, input).code, ToCode(ECommandResult::NotImplemented));
}

TEST_F(GenericCommand, RunsFromStartUntilCancelledAndTakesNoSecondStartMeanwhile) {
    command.script = [this](CCommandRunContext& context) {
        command.Parameters().GetInt(EParameterId::Strength);
        return RunUntilCancelled(context);
    };
    for (int round = 0; round < 20; ++round) {
        command.StartWorker();
        command.Parameters().SetInt(EParameterId::Strength, round);
        EXPECT_TRUE(command.IsRunning());
        EXPECT_TRUE(command.StartWorker().Is(ECoreError::BadArgument));
        EXPECT_EQ(owner.Wait().message, WM_COMMANDPROGRESS);
        command.Cancel();
        EXPECT_FALSE(command.IsRunning());
        EXPECT_EQ(owner.Wait().message, WM_COMMANDFAILED);
        EXPECT_EQ(BytesOfImage(command.OutputImage()), black);
    }
    command.Cancel();
    command.script = [](CCommandRunContext& context) { return int{context.m_progress->Report(0)}; };
    EXPECT_TRUE(RunCommand(command, input).IsDone()) << "a Cancel does not reach the next run";
    command.RequestCancel();
    EXPECT_TRUE(RunCommand(command, input).IsDone()) << "nor does a request";
}

TEST_F(GenericCommand, TheOutputIsReadyWhenItsMessageComesAndOlderMessagesAreKnown) {
    PostedMessage older;
    for (int round = 0; round < 20; ++round) {
        command.StartWorker();
        EXPECT_FALSE(command.IsCurrentRun(older.wParam, older.lParam));
        older = owner.Wait();
        EXPECT_EQ(older.message, WM_COMMANDDONE);
        EXPECT_TRUE(command.IsCurrentRun(older.wParam, older.lParam));
        EXPECT_FALSE(command.IsRunning());
        EXPECT_EQ(BytesOfImage(command.OutputImage()), changed);
    }
    command.AbandonRun();
    EXPECT_FALSE(command.IsCurrentRun(older.wParam, older.lParam));
    EXPECT_NE(command.LastResult(), 0);
}

TEST_F(GenericCommand, StartingFreshLeavesOnlyTheOptions) {
    command.script = RunUntilCancelled;
    command.OriginalImage() = command.SelectionImage() = input;
    command.Parameters().SetInt(EParameterId::Strength, 77);
    command.Parameters().SetPointer(EParameterId::VectorPointBack, this);
    command.StartWorker();
    command.StartFresh();
    EXPECT_FALSE(command.IsRunning() || command.hasCache);
    for (const CBandedImage* image :
         {&command.InputImage(), &command.OutputImage(), &command.OriginalImage(), &command.SelectionImage()})
        EXPECT_FALSE(image->IsValid());
    EXPECT_EQ(command.Parameters().GetPointer<void>(EParameterId::VectorPointBack), nullptr);
    EXPECT_EQ(command.Parameters().GetInt(EParameterId::Strength), 77);
    while (const std::optional<PostedMessage> posted = owner.Take())
        EXPECT_FALSE(command.IsCurrentRun(posted->wParam, posted->lParam));

    command.InputImage() = input;
    command.StartWorker();
    command.Cancel();
    EXPECT_FALSE(owner.Take()) << "the old owner hears nothing more";
}

TEST_F(GenericCommand, OptionsOutliveTheCommandButDoNotChangeItsTool) {
    {
        CScriptedCommand earlier;
        earlier.Parameters().SetInt(EParameterId::Strength, 77);
        earlier.Parameters().SetInt(EParameterId::ToolIdx, 1);
    }
    const CScriptedCommand later;
    EXPECT_EQ(later.Parameters().GetInt(EParameterId::Strength), 77);
    EXPECT_EQ(later.DeclaredTool(), EToolCommand::MagicFill);
}

} // namespace
