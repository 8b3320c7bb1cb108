// A dialog that runs one command at a time on its worker thread, shows the progress and takes over the output.
#pragma once

#include "framework/Controls.h"
#include "ui/dialogs/DlgWithView.h"

class CGenericCommand;

// A run is under way from its start until this dialog has acted on its outcome, by calling either
// OnCommandFinished or OnCommandAborted. A run that RunCommand replaces gets neither call.
class CProcessDlg : public CDlgWithView {
public:
    enum class EStart { Now, Delayed };

    CProcessDlg(UINT templateId, UINT progressId, UINT acceleratorsId, UINT titleId, HWND parent = nullptr);
    // Leaves the current command with no run and nothing of this window.
    ~CProcessDlg() override;

    // Null until one is set.
    CGenericCommand* Command() const { return m_pCommand; }

    // A delayed start comes 50 ms after the last call. False when its timer cannot be set.
    virtual bool RunCommand(EStart start);
    bool IsRunUnderWay() const { return m_runUnderWay; }
    // Both wait for the worker and act on the outcome at once. A run that was nearly done may succeed
    // in spite of StopRun.
    void StopRun();
    void AwaitRun();
    // Discards the waiting progress reports and empties the bar.
    void DrainProgress();

protected:
    // The run's output has become the host's result image.
    virtual void OnCommandFinished() {}
    // The run failed or was cancelled; the result image is as it was.
    virtual void OnCommandAborted() {}
    // A run lacked memory. True when some was freed, so that it is worth trying again.
    virtual bool ReclaimMemory() { return false; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    // During a run it only stops the run.
    void OnCancel() override;

    // Not owned.
    CGenericCommand* m_pCommand = nullptr;

private:
    void CancelDelayedStart();
    void StartCurrentCommand();
    void OnRunEnded(WPARAM wParam, LPARAM lParam);
    void ConcludeRun();
    int TakeNewestProgress(int percent);

    UINT m_progressId;
    UINT_PTR m_timerId = 0;
    CProgressBar m_progress;
    bool m_runUnderWay = false;
};
