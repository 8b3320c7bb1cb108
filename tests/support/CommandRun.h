// Runs a tool's command on its worker thread to the end, and records what its owner window was told.
#pragma once

#include <vector>

#include "commands/GenericCommand.h"

struct CommandRun {
    int code = 0;              // the command's LastResult
    std::vector<int> percents; // of the progress messages
    std::vector<UINT> endings; // WM_COMMANDDONE or WM_COMMANDFAILED: there should be exactly one
    CBandedImage output;

    bool IsDone() const { return endings == std::vector{WM_COMMANDDONE}; }
    bool HasFailed() const { return endings == std::vector{WM_COMMANDFAILED}; }
};

// An empty `original` stands for the input; an empty `selection` for none.
CommandRun RunCommand(CGenericCommand& command, const CBandedImage& input, const CBandedImage& original = {},
                      const CBandedImage& selection = {});

// While one of these lives, every look at the core's clock finds a second gone, so no progress report is dropped.
class CHurriedClock {
public:
    CHurriedClock();
    CHurriedClock(const CHurriedClock&) = delete;
    CHurriedClock& operator=(const CHurriedClock&) = delete;
    ~CHurriedClock();
};

// A root range that asks to stop at its nth report, counted from 0.
class CCancellingProgress : public CProgressRange {
public:
    explicit CCancellingProgress(int reportsAllowed = 0);

    bool HasAskedToStop() const { return m_reportsLeft < 0; }

private:
    CHurriedClock m_clock;
    int m_reportsLeft;
};
