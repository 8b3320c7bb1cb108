// Nested progress with cancellation. A range is divided into steps; a child covers its parent's
// current step and advances the parent when it ends, so phases add up without knowing each other.
//
//     CProgressRange phase(parent);
//     phase.SetStepLength(height);
//     for (int y = 0; y < height; ++y)
//         if (phase.Report(y))
//             return ECoreError::Cancelled;
#pragma once

#include <cstdint>

class CProgressRange {
public:
    // Returns true to stop the operation. The time is SecondsNow's.
    using Callback = bool (*)(CProgressRange& range, double time);

    // Without a parent, a root that covers 0 to 100 percent.
    explicit CProgressRange(CProgressRange* parent = nullptr);
    CProgressRange(const CProgressRange&) = delete;
    CProgressRange& operator=(const CProgressRange&) = delete;
    ~CProgressRange();

    // Makes the range a fresh root, without callbacks or owner.
    void Reset();

    // Children take these over when they are made.
    void SetOwner(void* owner) { m_owner = owner; }
    void SetUpdateCallback(Callback callback) { m_updateCallback = callback; } // when the percent has changed
    void SetAbortCallback(Callback callback) { m_abortCallback = callback; }   // when it has not
    void SetCancellable(bool cancellable) { m_notCancellable = !cancellable; }
    void SetShowProgress(bool show) { m_showProgress = show; }

    void SetStepCount(int count);
    void SetStepLength(int positions) { m_stepLength = positions; }
    void SetStep(int step);

    void* Owner() const { return m_owner; }
    CProgressRange* ActiveChild() const { return m_child; }
    int Step() const { return m_step; }
    int StepCount() const { return m_stepCount; }
    int StepLength() const { return m_stepLength; }

    // Of the whole operation.
    int Percent();

    // True when the operation shall stop. Within 0.2 s of the last report it only reads the clock.
    bool Report(int position);

private:
    void* m_owner = nullptr;
    bool m_notCancellable = false;
    bool m_showProgress = true;
    CProgressRange* m_parent = this;
    CProgressRange* m_child = nullptr;
    double m_lastReport = 0;
    double m_stepSize = 100; // percent per step
    int m_lastPercent = 0;
    int m_span = 100; // percent covered
    int m_step = 0;
    int m_position = 0;
    int m_stepLength = 100;
    int m_base = 0; // percent at which the current step starts
    int m_stepCount = 1;
    Callback m_updateCallback = nullptr;
    Callback m_abortCallback = nullptr;
};

// The report of work that runs under the user's hand, such as a brush stamp: it shows nothing and never stops.
inline bool ReportProgressGuarded(CProgressRange* /*range*/, int /*position*/) {
    return false;
}
