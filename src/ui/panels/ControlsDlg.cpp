#include "ui/panels/ControlsDlg.h"

#include "commands/GenericCommand.h"
#include "platform/ResourceIds.h"
#include "ui/dialogs/PluginMainDlg.h"
#include "ui/views/ToolView.h"

namespace {

// 0 for a tool whose panel gives the hint.
UINT FixedHintOf(EToolCommand tool) {
    switch (tool) {
        case EToolCommand::ZoomTool: return IDS_HINT_ZOOM;
        case EToolCommand::PanTool: return IDS_HINT_PAN;
        case EToolCommand::BackgroundMarker: return IDS_HINT_BACKGROUND_MARKER;
        case EToolCommand::ForegroundMarker: return IDS_HINT_FOREGROUND_MARKER;
        case EToolCommand::MagicWand: return IDS_HINT_MAGIC_WAND;
        case EToolCommand::MagicFill: return IDS_HINT_MAGIC_FILL;
        case EToolCommand::Eraser: return IDS_HINT_ERASER;
        case EToolCommand::RefineMask: return IDS_HINT_REFINE_MASK;
        case EToolCommand::Defringe: return IDS_HINT_DEFRINGE;
        default: return 0;
    }
}

} // namespace

UINT CControlsDlg::GetTemplateId() const {
    return IDD_PANEL_GENERIC;
}

CParameterSet& CControlsDlg::Parameters() const {
    return m_pOwner->Command()->Parameters();
}

CToolView& CControlsDlg::View() const {
    return dynamic_cast<CToolView&>(*m_pOwner->View());
}

bool CControlsDlg::OnInitDialog() {
    CPluginChildDlg::OnInitDialog();
    BindViewMarks();
    EnableControls(true);
    m_pOwner->EnableControls(true, EViewMode::Result);
    return true;
}

void CControlsDlg::OnActivated() {
    View().SetPanel(*this);
}

void CControlsDlg::OnDestroy() {
    m_restartRequested = false;
    CPluginChildDlg::OnDestroy();
}

void CControlsDlg::EnableControls(bool enable) {
    if (GetTemplateId() != IDD_PANEL_GENERIC)
        EnableItem(IDC_PANEL_RESET, enable);
}

// ---- Runs

void CControlsDlg::StartCommand() {
    StopCommand();
    View().PrepareRun();
    BindViewMarks();
    SetBusy(true);
    m_pOwner->EnableOk(false);
    m_pOwner->RunCommand(CProcessDlg::EStart::Now);
}

void CControlsDlg::StopCommand() {
    m_restartRequested = false;
    m_pOwner->StopRun();
}

void CControlsDlg::RequestRun() {
    if (m_busy)
        m_restartRequested = true;
    else
        StartCommand();
}

void CControlsDlg::OnApplyButton() {
    if (m_pOwner->IsRunUnderWay())
        StopCommand();
    else
        StartCommand();
}

void CControlsDlg::OnCommandFinished() {
    const EToolCommand appliedBefore = View().NoteToolApplied();
    SetBusy(false);
    m_pOwner->EnableControls(true, EViewMode::Result);
    TakeResultMarks();
    View().ReturnFromDeleteMarks(appliedBefore);
}

void CControlsDlg::OnCommandAborted() {
    SetBusy(false);
    m_pOwner->EnableControls(true, std::nullopt);
    View().ReturnFromDeleteMarks(EToolCommand::None);
}

void CControlsDlg::OnRunConcluded() {
    if (m_restartRequested)
        StartCommand();
}

void CControlsDlg::SetBusy(bool busy) {
    m_busy = busy;
    SetItemText(IDC_PANEL_RUN, busy ? L"Abort" : L"Apply");

    // A control that is disabled with the focus on it leaves the keyboard dead.
    HWND focus = GetFocus();
    EnableControls(!busy);
    if (IsChild(Handle(), focus) && !IsWindowEnabled(focus))
        View().Focus();
}

void CControlsDlg::BindMarks() {
    ViewMarks& marks = View().RunMarks();
    CParameterSet& parameters = Parameters();
    parameters.SetPointer(EParameterId::IterForeBackMask, View().MarkImage());
    parameters.SetPointer(EParameterId::VectorPointBack, &marks.back);
    parameters.SetPointer(EParameterId::VectorPointFore, &marks.fore);
    parameters.SetPointer(EParameterId::IterAnnotation, marks.annotation.IsValid() ? &marks.annotation : nullptr);
}

// ---- Hints

void CControlsDlg::OnUpdateToolHint() {
    if (const UINT hint = FixedHintOf(View().Tool()))
        ShowHint(hint);
    else
        ShowToolHint();
}

void CControlsDlg::ShowHint(UINT stringId) const {
    m_pOwner->SetItemText(IDC_HINT_TEXT, LoadResString(stringId));
}

// ---- Messages

LRESULT CControlsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The number is also DM_SETDEFID's, so the dialog manager must not see it.
    if (message != WM_UPDATETOOLHINT)
        return CPluginChildDlg::WindowProc(message, wParam, lParam);
    OnUpdateToolHint();
    return 0;
}

bool CControlsDlg::OnCommand(UINT id, UINT code) {
    if (id != IDC_PANEL_RUN || code != BN_CLICKED)
        return CPluginChildDlg::OnCommand(id, code);
    OnApplyButton();
    return true;
}
