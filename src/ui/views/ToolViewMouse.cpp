// The tool view: what the mouse does with each tool.
#include "commands/GenericCommand.h"
#include "ui/dialogs/BrushToolMainDlg.h"
#include "ui/panels/ControlsDlg.h"
#include "ui/views/ToolView.h"

using enum EToolCommand;

// ---- Pressing

void CToolView::BeginDrag(EButton button, UINT keys, POINT point) {
    if (m_buttonDown != EButton::None && m_buttonDown != button)
        return;
    EndDrag(); // if its release never came

    const bool left = button == EButton::Left;
    if (m_tool == PanTool && left) {
        m_buttonDown = button;
        TrackPan(point);
        m_buttonDown = EButton::None;
        return;
    }

    EndStrokes(); // undo can bring back a stroke that was still being drawn
    SetCapture(Handle());
    m_buttonDown = button;
    m_dragPoint = point;
    switch (m_tool) {
        case ZoomTool: StepZoom(left ? EZoomStep::In : EZoomStep::Out, point); break;
        case BackgroundMarker:
        case ForegroundMarker: BeginMarkerDrag(keys, point); break;
        case MagicWand:
        case MagicFill: BeginSeedDrag(point); break;
        case Eraser: BeginEraserDrag(point); break;
        case Defringe: BeginDefringeDrag(point); break;
        default: break;
    }
}

void CToolView::BeginMarkerDrag(UINT keys, POINT point) {
    if (m_buttonDown == EButton::Left)
        SetMarkerCursor(MarkerSide((keys & MK_CONTROL) != 0));
    else
        SetCursor(m_cursorErase.Get());
    MarkAt(keys, point);
}

// A foreground stroke is drawn over the original, where what has been cut away can be seen.
void CToolView::BeginSeedDrag(POINT point) {
    const EMarkSide side = SeedSide(m_buttonDown);
    SetMarkerCursor(side);
    if (side == EMarkSide::Foreground)
        m_viewMode = EViewMode::Original;
    AskRunToStop();
    AddStrokePoint(side, point);
    Invalidate(false);
}

void CToolView::BeginEraserDrag(POINT point) {
    if (IsBusy())
        return;
    ReleaseAnnotationForTool();
    m_dialog.EnableControls(true, EViewMode::Result);
    ApplyBrushAt(point, false);
    Invalidate(false);
}

void CToolView::BeginDefringeDrag(POINT point) {
    AskRunToStop();
    EnsureAnnotation();
    m_viewMode = EViewMode::Original;
    ApplyBrushAt(point, false);
    Invalidate(false);
}

// The stroke that begins makes the run's result obsolete.
void CToolView::AskRunToStop() {
    if (IsBusy())
        m_dialog.Command()->RequestCancel();
}

// ---- Moving

void CToolView::OnMouseMove(UINT keys, POINT point) {
    if (m_buttonDown != EButton::None) {
        m_dragPoint = point;
        if (IsMarkerTool())
            MarkAt(keys, point);
        else if (m_tool == MagicWand || m_tool == MagicFill)
            AddStrokePoint(SeedSide(m_buttonDown), point);
        else if (m_tool == Defringe || (m_tool == Eraser && !IsBusy()))
            ApplyBrushAt(point, m_tool == Eraser);
    }
    MoveOutline(point);
}

void CToolView::MarkAt(UINT keys, POINT point) {
    if (m_buttonDown == EButton::Left)
        AddStrokePoint(MarkerSide((keys & MK_CONTROL) != 0), point);
    else
        EraseMarksNear(point);
}

void CToolView::OnMouseWheel(UINT /*keys*/, int delta, POINT screenPoint) {
    StepZoom(delta < 0 ? EZoomStep::Out : EZoomStep::In, ToClient(screenPoint));
}

// ---- Releasing

void CToolView::OnButtonUp(EButton button, POINT point) {
    if (button != m_buttonDown)
        return;
    m_dragPoint = point;
    EndDrag();
}

void CToolView::OnCaptureChanged(HWND next) {
    if (next != Handle())
        EndDrag();
}

// Ends the drag, if there is one, at the last point that it reached.
void CToolView::EndDrag() {
    const EButton button = std::exchange(m_buttonDown, EButton::None);
    if (button == EButton::None)
        return;
    if (HasCapture())
        ReleaseCapture();

    switch (m_tool) {
        case BackgroundMarker:
        case ForegroundMarker: EndMarkerDrag(button); break;
        case MagicWand:
        case MagicFill: EndSeedDrag(button); break;
        case Eraser: EndEraserDrag(); break;
        case Defringe: EndDefringeDrag(); break;
        default: break;
    }
}

void CToolView::EndMarkerDrag(EButton button) {
    if (button == EButton::Left) {
        EndStrokes();
        return;
    }
    EraseMarksNear(m_dragPoint);
    CompactStrokes(m_marks.back);
    CompactStrokes(m_marks.fore);
    Invalidate(false);
}

void CToolView::EndSeedDrag(EButton button) {
    const EMarkSide side = SeedSide(button);
    if (side == EMarkSide::Foreground)
        m_viewMode = EViewMode::Result;
    Invalidate(false);
    AddStrokePoint(side, m_dragPoint);
    EndStrokes();
    m_panel->RequestRun();
}

void CToolView::EndEraserDrag() {
    if (IsBusy())
        return;
    m_dialog.Images().NoteNewResult();
    m_dialog.PushHistoryStep();
    ReleaseAnnotationIfDefringe(m_lastAppliedTool);
    AdoptResult();
    Invalidate(false);
}

void CToolView::EndDefringeDrag() {
    HideAnnotation();
    m_viewMode = EViewMode::Result;
    Invalidate(false);
    m_panel->RequestRun();
}

// ---- The cursor

bool CToolView::OnSetCursor(HWND window, UINT hitTest) {
    if (hitTest != HTCLIENT) {
        MoveOutline(m_cursorPos);
        m_cursorInside = false;
        return CImageView::OnSetCursor(window, hitTest);
    }

    m_cursorInside = true;
    switch (m_tool) {
        case ZoomTool: SetCursor(m_cursorZoom.Get()); break;
        case PanTool: SetCursor(m_cursorPan.Get()); break;
        case BackgroundMarker:
        case ForegroundMarker: SetMarkerCursor(MarkerSide(m_ctrlSwap)); break;
        case MagicWand:
        case MagicFill: SetCursor(m_cursorWand.Get()); break;
        case Eraser:
        case Defringe: // the brush's outline stands in for the cursor
            SetCursor(nullptr);
            StartTimer(kOutlineTimer, kTimerPeriod);
            break;
        default: return CImageView::OnSetCursor(window, hitTest);
    }
    return true;
}

void CToolView::SetMarkerCursor(EMarkSide side) const {
    SetCursor(side == EMarkSide::Background ? m_cursorBack.Get() : m_cursorFore.Get());
}

CToolView::EMarkSide CToolView::MarkerSide(bool swapped) const {
    return (m_tool == BackgroundMarker) != swapped ? EMarkSide::Background : EMarkSide::Foreground;
}

// Magic Wand and Magic Fill mark one side with each button.
CToolView::EMarkSide CToolView::SeedSide(EButton button) {
    return button == EButton::Left ? EMarkSide::Background : EMarkSide::Foreground;
}
