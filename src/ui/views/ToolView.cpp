// The tool view: choosing tools, the commands, the history steps and the poll.
#include "ui/views/ToolView.h"

#include "commands/GenericCommand.h"
#include "framework/CommandUI.h"
#include "framework/Resources.h"
#include "platform/ResourceIds.h"
#include "ui/dialogs/BrushToolMainDlg.h"
#include "ui/panels/ControlsDlg.h"

using enum EToolCommand;

namespace {

bool IsInToolRange(UINT id) {
    return id >= ID_TOOL_FIRST && id <= ID_TOOL_LAST;
}

// Only keys give these two.
bool IsZoomKey(UINT id) {
    return id == ID_ZOOM_FIT || id == ID_ZOOM_ACTUAL;
}

bool HasHandler(UINT id) {
    if (IsZoomKey(id))
        return true;
    switch (static_cast<EToolCommand>(id)) {
        case ZoomIn:
        case ZoomOut:
        case ZoomTool:
        case PanTool:
        case BackgroundMarker:
        case ForegroundMarker:
        case Eraser:
        case DeleteMarks:
        case StartOver:
        case Defringe:
        case RefineMask:
        case MagicFill:
        case MagicWand:
        case EToolCommand::HistoryForward:
        case EToolCommand::HistoryBack: return true;
        default: return false;
    }
}

// The tools whose marks Delete Marks can delete. Zoom and Pan have none of their own, and take the markers' way.
bool DeletesMarksWith(EToolCommand tool) {
    switch (tool) {
        case ZoomTool:
        case PanTool:
        case BackgroundMarker:
        case ForegroundMarker:
        case Eraser:
        case Defringe:
        case RefineMask:
        case MagicFill:
        case MagicWand: return true;
        default: return false;
    }
}

} // namespace

CToolView::CToolView(CBrushToolMainDlg& dialog)
    : m_dialog(dialog),
      m_cursorZoom(LoadResourceCursor(IDCUR_ZOOM)),
      m_cursorPan(LoadResourceCursor(IDCUR_PAN)),
      m_cursorBack(LoadResourceCursor(IDCUR_BACKGROUND_MARKER)),
      m_cursorFore(LoadResourceCursor(IDCUR_FOREGROUND_MARKER)),
      m_cursorWand(LoadResourceCursor(IDCUR_WAND)),
      m_cursorErase(LoadResourceCursor(IDCUR_ERASE_MARKS)) {}

void CToolView::OnInitialUpdate() {
    StartTimer(kEditTimer, kTimerPeriod);
    CImageView::OnInitialUpdate();
}

void CToolView::OnDestroy() {
    m_buttonDown = EButton::None; // losing the capture now must start no run
    if (m_cursorInside)
        SetCursor(LoadCursorW(nullptr, IDC_ARROW)); // ours go with the view, and one in use cannot
    CImageView::OnDestroy();
}

bool CToolView::IsBusy() const {
    return !m_panel || m_dialog.IsRunUnderWay();
}

bool CToolView::IsMarkerTool() const {
    return m_tool == BackgroundMarker || m_tool == ForegroundMarker;
}

bool CToolView::IsBrushTool() const {
    return m_tool == Eraser || m_tool == Defringe;
}

// ---- Commands

bool CToolView::OnCommand(UINT id, UINT code) {
    if (code != BN_CLICKED || !(HasHandler(id) || IsInToolRange(id)))
        return CImageView::OnCommand(id, code);
    if (HasHandler(id))
        ExecuteToolCommand(static_cast<int>(id));
    else if (MakeIdle())
        SetActiveTool(static_cast<EToolCommand>(id));
    return true;
}

void CToolView::ExecuteToolCommand(int id) {
    if (IsZoomKey(id)) {
        SetZoom(id == ID_ZOOM_FIT ? GetFitZoom() : 1.0, kNoAnchor);
        return;
    }
    switch (const auto command = static_cast<EToolCommand>(id)) {
        case ZoomIn: StepZoom(EZoomStep::In, kNoAnchor); break;
        case ZoomOut: StepZoom(EZoomStep::Out, kNoAnchor); break;
        case DeleteMarks: OnDeleteMarks(); break;
        case StartOver: OnStartOver(); break;
        case EToolCommand::HistoryBack: HistoryBack(); break;
        case EToolCommand::HistoryForward: HistoryForward(); break;
        default:
            if (HasHandler(id) && MakeIdle() && SetActiveTool(command) && command == RefineMask)
                m_panel->StartCommand();
    }
}

bool CToolView::IsToolCommandEnabled(int id) const {
    if (IsBusy())
        return false;
    switch (static_cast<EToolCommand>(id)) {
        case DeleteMarks:
            return DeletesMarksWith(m_tool) && (!m_marks.back.empty() || !m_marks.fore.empty() ||
                                                (m_tool == Defringe && m_marks.annotation.IsValid()));
        case StartOver: return m_dialog.CanStepBack() || m_dialog.History().HasOverflowed();
        default: return false;
    }
}

bool CToolView::OnUpdateCommandUI(CCommandUI& ui) {
    const int id = static_cast<int>(ui.Id());
    switch (static_cast<EToolCommand>(id)) {
        case DeleteMarks:
        case StartOver: ui.Enable(IsToolCommandEnabled(id)); return true;
        case EToolCommand::HistoryBack: ui.Enable(!IsBusy() && m_dialog.CanStepBack()); return true;
        case EToolCommand::HistoryForward: ui.Enable(!IsBusy() && m_dialog.CanStepForward()); return true;
        default: break;
    }
    if (!IsInToolRange(ui.Id()))
        return CImageView::OnUpdateCommandUI(ui);
    ui.Enable(!IsBusy());
    ui.SetCheck(id == GetCurrentTool());
    return true;
}

// A key can bring a command in the middle of a drag, which then ends first. False during a run.
bool CToolView::MakeIdle() {
    EndDrag();
    return !IsBusy();
}

// ---- Tools

// A tool that lacks the memory for its panel gives way to the first tool, which needs none.
bool CToolView::SetActiveTool(EToolCommand tool) {
    if (tool == m_tool)
        return true;
    LeaveTool();
    m_tool = tool;
    if (!AttachTool()) {
        m_tool = ForegroundMarker;
        HideAnnotation();
        m_dialog.AttachPanel(*m_dialog.Services().tools.genericPanel);
    }
    m_panel->Send(WM_UPDATETOOLHINT);
    Invalidate(false);
    Update();
    return m_tool == tool;
}

void CToolView::LeaveTool() {
    Focus(); // a field that loses the focus reports its value, and that is the former command's
    m_dialog.EndParameterEdit();
    m_optionsChanged = false;
    StopTimer(kOutlineTimer);
    m_cursorInside = false; // or a brush's outline would show where the pointer left the view
    if (m_tool == Defringe)
        HideAnnotation();
}

bool CToolView::AttachTool() {
    try {
        const ToolBinding* binding = FindBinding();
        if (!binding)
            return !(IsMarkerTool() || m_tool == ZoomTool || m_tool == PanTool) ||
                   m_dialog.AttachPanel(*m_dialog.Services().tools.genericPanel);

        m_dialog.SetCurrentCommand(*binding->command);
        if (!m_dialog.AttachPanel(*binding->panel))
            return false;
        if (m_tool == Defringe)
            EnsureAnnotation();
        m_panel->EnsureBrush();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Null for a tool without a command.
const ToolBinding* CToolView::FindBinding() const {
    const Toolbox& tools = m_dialog.Services().tools;
    switch (m_tool) {
        case MagicWand: return &tools.magicWand;
        case MagicFill: return &tools.magicFill;
        case RefineMask: return &tools.refineMask;
        case Eraser: return &tools.eraser;
        case Defringe: return &tools.defringe;
        case DeleteMarks: return &tools.deleteMarks;
        default: return nullptr;
    }
}

// ---- Runs

void CToolView::PrepareRun() {
    ReleaseAnnotationForTool();
    m_runMarks = m_marks;
    if (m_lastAppliedTool != None && m_lastAppliedTool != m_tool)
        m_dialog.AdoptResultAsInput();
}

EToolCommand CToolView::NoteToolApplied() {
    if (m_lastAppliedTool != m_tool)
        ReleaseAnnotationIfDefringe(m_lastAppliedTool);
    return std::exchange(m_lastAppliedTool, m_tool);
}

// For good: no failed run brings the former input back.
void CToolView::AdoptResult() {
    m_dialog.AdoptResultAsInput();
    m_dialog.Images().Commit();
    m_lastAppliedTool = m_tool;
}

// ---- Delete Marks

void CToolView::OnDeleteMarks() {
    if (!DeletesMarksWith(m_tool) || !MakeIdle())
        return;
    if (m_tool == Defringe)
        DropAnnotation();

    // Strokes that no result rests on are simply dropped.
    if (!FindBinding() || m_lastAppliedTool == None) {
        ClearStrokes();
        Invalidate(false);
        return;
    }
    m_toolBeforeDeleteMarks = m_tool;
    try {
        if (SetActiveTool(DeleteMarks))
            m_panel->StartCommand();
    } catch (const std::bad_alloc&) {
        ReturnFromDeleteMarks(None);
    }
}

void CToolView::TakeBakedMarks(std::unique_ptr<CBandedImage> newImage) {
    if (newImage)
        m_markImage = std::move(newImage);
    ClearStrokes();
    m_runMarks = {};
}

void CToolView::ReturnFromDeleteMarks(EToolCommand tool) {
    if (m_tool == DeleteMarks)
        SetActiveTool(tool == None || tool == DeleteMarks ? m_toolBeforeDeleteMarks : tool);
}

// ---- Start over

void CToolView::OnStartOver() {
    EndDrag();
    if (m_dialog.ShowMessage(LoadResourceString(IDS_CONFIRM_START_OVER), MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;

    // The poll went on behind the question, and may have started a run or be about to.
    m_panel->StopCommand();
    m_panel->StoreToParameters();
    m_optionsChanged = false;

    m_dialog.ResetHistory();
    ResetImages();
    AdoptResult();
    m_lastAppliedTool = None;
    for (CGenericCommand* command : m_dialog.Services().tools.Commands()) {
        command->ReleaseCache();
        command->InputImage().Clear();
    }
    m_dialog.OnViewResult();
}

// Back to the untouched layer, without any marks.
void CToolView::ResetImages() {
    m_dialog.Images().RestoreResult({*m_host->GetOriginalImage()});
    m_markImage.reset();
    m_runMarks = {};
    ClearStrokes();
    DropAnnotation();
}

// ---- History

void CToolView::HistoryBack() {
    if (MakeIdle())
        ContinueFrom(m_dialog.StepHistoryBack());
}

void CToolView::HistoryForward() {
    if (MakeIdle())
        ContinueFrom(m_dialog.StepHistoryForward());
}

// Chooses the input of the next run. Among the current tool's own runs the working image stays, so that the next
// run replaces the step's result. But it must be the very image that the step was made from: any other may
// hold work that has just been undone.
void CToolView::ContinueFrom(const HistoryStep* step) {
    if (!step)
        return;
    if (step->tool == None)
        ResetImages();
    const bool ownRun =
        step->tool == m_tool && m_lastAppliedTool == m_tool && step->inputId == m_dialog.Images().Input().id;
    if (!ownRun || m_tool == Eraser)
        AdoptResult();
    Invalidate(false);
}

// ---- Timers

void CToolView::OnTimer(UINT_PTR id) {
    if (id == kOutlineTimer)
        OnOutlineTimer();
    else if (id == kEditTimer && m_panel)
        OnEditTimer();
    else
        CImageView::OnTimer(id);
}

void CToolView::OnEditTimer() {
    PollOptions();
    PollCtrlKey();
    // Between strokes there is time for the copy that the next one would begin with.
    if (m_tool == Eraser && !IsBusy())
        MakePrivate(*m_host->GetResultImage());
}

// The tool runs again once its options have stood still for one tick.
void CToolView::PollOptions() {
    const bool changedBefore = std::exchange(m_optionsChanged, m_panel->StoreToParameters());
    if (changedBefore && !m_optionsChanged)
        m_panel->StartCommand();
}

void CToolView::PollCtrlKey() {
    const bool down = GetKeyState(VK_CONTROL) < 0;
    if (std::exchange(m_ctrlSwap, down) == down || !IsMarkerTool())
        return;
    EndStrokes();
    if (m_cursorInside)
        SetMarkerCursor(MarkerSide(m_ctrlSwap));
}
