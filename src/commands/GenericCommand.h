// The base of the tools' commands: a parameter set, four images, and a worker thread that runs Execute.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "commands/CommandMessages.h"
#include "commands/CommandRunContext.h"
#include "commands/ParameterSet.h"
#include "commands/ToolCommand.h"
#include "core/ErrorResult.h"
#include "core/ProgressRange.h"
#include "core/image/BandedImage.h"

// Everything but Execute is called on the user-interface thread. While a run lasts, that thread leaves alone
// the command's images, writes none of their pixels, and keeps off whatever the pointer parameters point to.
class CGenericCommand {
public:
    CGenericCommand() = default;
    CGenericCommand(const CGenericCommand&) = delete;
    CGenericCommand& operator=(const CGenericCommand&) = delete;
    virtual ~CGenericCommand();

    virtual void DeclareParameters() {}
    // The algorithm, on the worker thread. Anything but 0, or any exception, fails the run.
    virtual int Execute(CCommandRunContext& context);
    virtual bool IsAvailable() const { return true; }
    // Frees what the command keeps between runs. Not while it runs.
    virtual void ReleaseCache() {}
    // A run of another command has replaced this one's result.
    virtual void OnSuperseded() {}
    virtual std::string GetRegistryKey() const { return "GenericCommand"; }

    CParameterSet& Parameters() { return m_parameters; }
    const CParameterSet& Parameters() const { return m_parameters; }
    // The default of ToolIdx, whatever the registry or a preset has put there since.
    EToolCommand DeclaredTool() const { return m_declaredTool; }

    // The owner Assigns the first three before a run, and reads the output after it.
    CBandedImage& InputImage() { return m_inputImage; }
    CBandedImage& OriginalImage() { return m_originalImage; }
    CBandedImage& SelectionImage() { return m_selectionImage; }
    CBandedImage& OutputImage() { return m_outputImage; }
    // The window that hears of the runs started from now on.
    void SetOwner(HWND owner) { m_owner = owner; }

    // Starts a run; BadArgument while one is going, or without an input. Every run that gets no error here
    // ends with exactly one WM_COMMANDDONE or WM_COMMANDFAILED, also one that lacked memory or a thread.
    CErrorRef StartWorker();
    // Both return once the worker has ended. A run that was nearly done may succeed in spite of Cancel.
    void Cancel();
    void WaitForWorker();
    // Asks the run to stop, without waiting. The next run starts with the request withdrawn.
    void RequestCancel() { m_cancel = true; }
    // True from StartWorker until just before the run's last message is posted.
    bool IsRunning() const { return m_running; }

    // Whether a WM_COMMANDDONE or WM_COMMANDFAILED belongs to this command's latest run.
    bool IsCurrentRun(WPARAM wParam, LPARAM lParam) const;
    // Cancels, and makes the run's last message one that IsCurrentRun denies.
    void AbandonRun();
    // The code that the latest run ended with: 0 when OutputImage holds its result.
    // NoData before the first run, during a run and after AbandonRun.
    int LastResult() const { return m_lastResult; }

    // Abandons any run and drops all but the options: cache, images, pointer parameters and owner.
    // Called when an invocation ends, so that nothing of it reaches the next.
    void StartFresh();

protected:
    // For a tool's constructor: names the set, declares the parameters and loads them from the registry.
    void InitializeParameters();
    // For a tool's destructor: stops the worker while the tool is still whole, and saves the parameters.
    void Shutdown();

    // Runs `work` and answers its code, or that of a CErrorResult or std::bad_alloc that it throws.
    // Any other exception is shown to the user under `caption` and answers Cancelled.
    static int RunGuarded(const wchar_t* caption, const std::function<int()>& work);

private:
    void PrepareRun();
    bool LaunchWorker() noexcept;
    void WorkerProc() noexcept;
    int ExecuteAndMerge();
    void FinishRun(int code) noexcept;
    int CopyInputToOutput();
    static bool ProgressCallback(CProgressRange& range, double time);
    static bool QueryCancel(CProgressRange& range, double time);

    CParameterSet m_parameters;
    EToolCommand m_declaredTool = EToolCommand::None;
    CBandedImage m_inputImage;
    CBandedImage m_outputImage;
    CBandedImage m_selectionImage;
    CBandedImage m_originalImage;
    HWND m_owner = nullptr;

    CCommandRunContext m_context;
    CProgressRange m_progressRoot;
    std::thread m_workerThread;
    LPARAM m_runNumber = 0;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_cancel = false;
    std::atomic<int> m_lastResult = ToCode(ECoreError::NoData);
};
