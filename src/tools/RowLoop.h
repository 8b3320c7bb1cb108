// The loop over an image's rows, with progress and cancellation.
#pragma once

#include "core/ErrorResult.h"
#include "core/ProgressRange.h"

// Calls `action` with each row's number, in one step of `parent`, which may be null. Cancelled when asked to stop.
template <class Action>
CErrorRef ForEachRow(CProgressRange* parent, int height, Action action) {
    CProgressRange progress(parent);
    progress.SetStepLength(height);
    for (int y = 0; y < height; ++y) {
        if (progress.Report(y))
            return ECoreError::Cancelled;
        action(y);
    }
    return {};
}
