// The undo steps of one window, oldest first, and which of them is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "commands/ParameterSet.h"
#include "commands/ToolCommand.h"
#include "ui/dialogs/WorkingImages.h"
#include "ui/views/Strokes.h"

struct HistoryStep {
    // None in the base step, which stands for the untouched layer and holds no picture.
    EToolCommand tool = EToolCommand::None;
    // The tool's options at the time. Going back to the step does not restore them.
    CParameterSet parameters;
    Picture result;
    // Of the working image that the result was made from.
    uint64_t inputId = 0;
    // The view's share.
    ViewMarks marks;
};

struct HistoryLimits {
    int capacity = 100; // steps, the one shown among them
    uint64_t byteLimit = 1'000'000'000;
    double pageFileFraction = 1.0; // of the free page-file space
};

// What an image counts for in the history; 0 for an empty one.
uint64_t ImageBytes(const CBandedImage& image);

// A step that leaves the buffer is handed to the caller, who keeps the count of bytes.
class CHistoryBuffer {
public:
    using StepPtr = std::unique_ptr<HistoryStep>;

    // Empties the buffer and takes new limits. Nothing else here allocates.
    void Init(const HistoryLimits& limits);
    // Empties the buffer and starts it with one step.
    void Reset(StepPtr step);
    void ClearSlots();

    int CountBack() const { return m_current; }
    int CountForward() const;
    // Whether the base step is gone, so that going back ends short of the untouched layer.
    bool HasOverflowed() const { return m_overflowed; }

    // The step gone to, or null when there is none.
    const HistoryStep* Back();
    const HistoryStep* Forward();

    // The newest redo step, or null when none is left.
    StepPtr DetachForward();
    // The oldest step, or null when that is the one shown.
    StepPtr DetachOldest();
    // The same, but only while `totalBytes` exceeds a limit.
    StepPtr EvictOldest(uint64_t totalBytes);
    // Adds a step behind the redo-free history and shows it. A full buffer gives up its oldest step.
    StepPtr Push(StepPtr step);

private:
    HistoryLimits m_limits;
    std::vector<StepPtr> m_steps;
    int m_current = 0;
    bool m_overflowed = false;
};
