#include "ui/dialogs/ProcessDlg.h"

#include "commands/GenericCommand.h"

namespace {

constexpr UINT_PTR kStartTimer = 17;
constexpr UINT kStartDelay = 50; // ms

} // namespace

CProcessDlg::CProcessDlg(UINT templateId, UINT progressId, UINT acceleratorsId, UINT titleId, HWND parent)
    : CDlgWithView(templateId, acceleratorsId, titleId, parent), m_progressId(progressId) {}

CProcessDlg::~CProcessDlg() {
    if (m_pCommand)
        m_pCommand->StartFresh();
}

bool CProcessDlg::OnInitDialog() {
    CDlgWithView::OnInitDialog();
    if (Item(m_progressId)) {
        const RECT place = ItemRect(m_progressId);
        DestroyItem(m_progressId);
        m_progress.Create(WS_CHILD | WS_VISIBLE, place, Handle(), m_progressId);
    }
    return true;
}

LRESULT CProcessDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMANDPROGRESS: m_progress.SetPos(TakeNewestProgress(static_cast<int>(lParam))); return 0;
        case WM_COMMANDDONE:
        case WM_COMMANDFAILED: OnRunEnded(wParam, lParam); return 0;
        default: return CDlgWithView::WindowProc(message, wParam, lParam);
    }
}

// ---- Starting

bool CProcessDlg::RunCommand(EStart start) {
    CancelDelayedStart();
    if (start == EStart::Delayed) {
        m_timerId = StartTimer(kStartTimer, kStartDelay);
        return m_timerId != 0;
    }
    StartCurrentCommand();
    return true;
}

void CProcessDlg::OnTimer(UINT_PTR id) {
    if (m_timerId == 0 || id != kStartTimer) {
        CDlgWithView::OnTimer(id);
        return;
    }
    RunCommand(EStart::Now);
}

void CProcessDlg::CancelDelayedStart() {
    if (m_timerId != 0)
        StopTimer(std::exchange(m_timerId, 0));
}

void CProcessDlg::StartCurrentCommand() {
    if (!m_pCommand)
        return;
    m_pCommand->AbandonRun();
    m_pCommand->SetOwner(Handle());
    m_runUnderWay = true;
    if (CatchErrors([this] { return m_pCommand->StartWorker(); }).Failed())
        ConcludeRun();
}

// ---- Ending

void CProcessDlg::OnRunEnded(WPARAM wParam, LPARAM lParam) {
    if (!m_runUnderWay || !m_pCommand->IsCurrentRun(wParam, lParam))
        return;
    m_pCommand->WaitForWorker();
    if (m_pCommand->LastResult() == static_cast<int>(ECoreError::OutOfMemory) && ReclaimMemory())
        StartCurrentCommand();
    else
        ConcludeRun();
}

// The end of one run may start the next, hence the loops.
void CProcessDlg::StopRun() {
    CancelDelayedStart();
    while (m_runUnderWay) {
        m_pCommand->Cancel();
        ConcludeRun();
    }
}

void CProcessDlg::AwaitRun() {
    while (m_runUnderWay) {
        m_pCommand->WaitForWorker();
        ConcludeRun();
    }
}

// The output is moved, not copied: that is quick, and cannot fail.
void CProcessDlg::ConcludeRun() {
    m_runUnderWay = false;
    CBandedImage output = std::exchange(m_pCommand->OutputImage(), {});
    if (m_pCommand->LastResult() == ToCode(ECommandResult::Ok)) {
        *m_pHost->GetResultImage() = std::move(output);
        if (View())
            View()->Invalidate();
        OnCommandFinished();
    } else {
        output.Clear();
        OnCommandAborted();
    }
    DrainProgress();
}

void CProcessDlg::OnCancel() {
    const bool wasRunning = m_runUnderWay;
    StopRun();
    if (!wasRunning)
        CDlgWithView::OnCancel();
}

// ---- Progress

void CProcessDlg::DrainProgress() {
    TakeNewestProgress(0);
    m_progress.SetPos(0);
}

// Removes the waiting reports, and answers the last one's value, or `percent` when none waits.
int CProcessDlg::TakeNewestProgress(int percent) {
    MSG message;
    while (HasWindow() && PeekMessageW(&message, Handle(), WM_COMMANDPROGRESS, WM_COMMANDPROGRESS, PM_REMOVE)) {
        if (message.message == WM_QUIT) { // no filter keeps it out
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        percent = static_cast<int>(message.lParam);
    }
    return percent;
}
