#include "support/CommandRun.h"

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "support/MessageSink.h"

CommandRun RunCommand(CGenericCommand& command, const CBandedImage& input, const CBandedImage& original,
                      const CBandedImage& selection) {
    CMessageSink owner;
    command.SetOwner(owner.Window());
    command.InputImage() = input;
    command.OriginalImage() = original.IsValid() ? original : input;
    command.SelectionImage() = selection;
    command.StartWorker();
    command.WaitForWorker();
    command.SetOwner(nullptr);

    CommandRun run;
    run.code = command.LastResult();
    run.output = command.OutputImage();
    while (const std::optional<PostedMessage> posted = owner.Take()) {
        if (posted->message == WM_COMMANDPROGRESS) {
            EXPECT_EQ(posted->wParam, reinterpret_cast<WPARAM>(&command));
            run.percents.push_back(static_cast<int>(posted->lParam));
        } else {
            EXPECT_TRUE(command.IsCurrentRun(posted->wParam, posted->lParam));
            run.endings.push_back(posted->message);
        }
    }
    return run;
}

CHurriedClock::CHurriedClock() {
    SetClockSource([] {
        static std::atomic<int> seconds = 0;
        return static_cast<double>(++seconds);
    });
}

CHurriedClock::~CHurriedClock() {
    SetClockSource(nullptr);
}

CCancellingProgress::CCancellingProgress(int reportsAllowed) : m_reportsLeft(reportsAllowed) {
    const Callback countDown = [](CProgressRange& range, double) {
        return --static_cast<CCancellingProgress*>(range.Owner())->m_reportsLeft < 0;
    };
    SetOwner(this);
    SetUpdateCallback(countDown);
    SetAbortCallback(countDown);
}
