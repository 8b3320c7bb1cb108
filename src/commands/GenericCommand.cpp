#include "commands/GenericCommand.h"

#include <new>
#include <utility>

#include "commands/SelectionMerge.h"

namespace {

constexpr int kSuccess = ToCode(ECommandResult::Ok);

// The code that `work` answers or throws.
template <class Work>
int CodeOf(const Work& work) {
    try {
        return work();
    } catch (const CErrorResult& error) {
        return ToCode(error.Code());
    } catch (const std::bad_alloc&) {
        return ToCode(ECoreError::OutOfMemory);
    }
}

} // namespace

CGenericCommand::~CGenericCommand() {
    Cancel();
}

int CGenericCommand::Execute(CCommandRunContext& /*context*/) {
    return ToCode(ECommandResult::NotImplemented);
}

void CGenericCommand::InitializeParameters() {
    m_parameters.SetName(GetRegistryKey());
    DeclareParameters();
    m_declaredTool = static_cast<EToolCommand>(m_parameters.GetInt(EParameterId::ToolIdx));
    m_parameters.LoadFromRegistry();
}

void CGenericCommand::Shutdown() {
    Cancel();
    m_parameters.SaveToRegistry();
}

void CGenericCommand::StartFresh() {
    AbandonRun();
    ReleaseCache();
    for (CBandedImage* image : {&m_inputImage, &m_outputImage, &m_selectionImage, &m_originalImage})
        image->Clear();
    m_parameters.UnbindPointers();
    m_owner = nullptr;
}

CErrorRef CGenericCommand::StartWorker() {
    if (m_running || !m_inputImage.IsValid())
        return ECoreError::BadArgument;
    WaitForWorker(); // the last one may still be posting its message
    PrepareRun();
    if (!LaunchWorker())
        FinishRun(ToCode(ECoreError::OutOfMemory));
    return {};
}

void CGenericCommand::Cancel() {
    m_cancel = true;
    WaitForWorker();
    m_cancel = false;
}

void CGenericCommand::WaitForWorker() {
    if (m_workerThread.joinable())
        m_workerThread.join();
}

bool CGenericCommand::IsCurrentRun(WPARAM wParam, LPARAM lParam) const {
    return wParam == reinterpret_cast<WPARAM>(this) && lParam == m_runNumber;
}

void CGenericCommand::AbandonRun() {
    Cancel();
    ++m_runNumber;
    m_lastResult = ToCode(ECoreError::NoData);
}

void CGenericCommand::PrepareRun() {
    m_progressRoot.Reset();
    m_progressRoot.SetOwner(this);
    m_progressRoot.SetUpdateCallback(ProgressCallback);
    m_progressRoot.SetAbortCallback(QueryCancel);
    m_context = {.m_original = &m_originalImage,
                 .m_input = &m_inputImage,
                 .m_output = &m_outputImage,
                 .m_selection = &m_selectionImage,
                 .m_progress = &m_progressRoot,
                 .m_owner = m_owner};
    ++m_runNumber;
    m_lastResult = ToCode(ECoreError::NoData);
    m_cancel = false;
    m_running = true;
}

bool CGenericCommand::LaunchWorker() noexcept {
    try {
        m_workerThread = std::thread(&CGenericCommand::WorkerProc, this);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CGenericCommand::WorkerProc() noexcept {
    try {
        FinishRun(CodeOf([this] { return ExecuteAndMerge(); }));
    } catch (...) {
        FinishRun(ToCode(ECoreError::Cancelled));
    }
}

int CGenericCommand::ExecuteAndMerge() {
    if (const int code = CopyInputToOutput(); code != kSuccess)
        return code;
    if (const int code = Execute(m_context); code != kSuccess)
        return code;
    if (m_selectionImage.IsValid()) {
        CBandedImage merged;
        MergeThroughSelection(m_inputImage, m_outputImage, merged, m_selectionImage);
        m_outputImage = std::move(merged);
    }
    return kSuccess;
}

// The owner may still be sharing the last run's output. Storage that is ours alone is reused: new pages are slow,
// and after an Abort the user is waiting.
int CGenericCommand::CopyInputToOutput() {
    return CodeOf([this] {
        if (m_outputImage.IsValid() && !m_outputImage.IsShared() && !m_outputImage.HasView() &&
            EqualRect(&m_outputImage.Bounds(), &m_inputImage.Bounds()) &&
            !CopyImagePixels(m_outputImage, m_inputImage).Failed())
            return kSuccess;
        m_outputImage.Clear();
        return ToCode(m_outputImage.CopyFrom(m_inputImage).Code());
    });
}

void CGenericCommand::FinishRun(int code) noexcept {
    if (code != kSuccess && CopyInputToOutput() != kSuccess)
        code = ToCode(ECoreError::OutOfMemory);
    m_lastResult = code;
    m_running = false;
    if (m_context.m_owner) {
        PostCommandMessage(m_context.m_owner, code == kSuccess ? WM_COMMANDDONE : WM_COMMANDFAILED,
                           reinterpret_cast<WPARAM>(this), m_runNumber);
    }
}

bool CGenericCommand::ProgressCallback(CProgressRange& range, double time) {
    const auto* command = static_cast<const CGenericCommand*>(range.Owner());
    if (HWND owner = command->m_context.m_owner)
        PostCommandMessage(owner, WM_COMMANDPROGRESS, reinterpret_cast<WPARAM>(command), range.Percent());
    return QueryCancel(range, time);
}

bool CGenericCommand::QueryCancel(CProgressRange& range, double /*time*/) {
    return static_cast<const CGenericCommand*>(range.Owner())->m_cancel;
}

int CGenericCommand::RunGuarded(const wchar_t* caption, const std::function<int()>& work) {
    try {
        return CodeOf(work);
    } catch (const std::exception&) {
        ShowUnexpectedFailure(L"std::exception", caption);
    } catch (...) {
        ShowUnexpectedFailure(L"", caption);
    }
    return ToCode(ECoreError::Cancelled);
}
